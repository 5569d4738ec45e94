/*
 * Builds a complete DXF file in memory from a CadDrawing. dxfBytes drives one DL_Dxf, which knows
 * the records, and one StringWriter, which collects their text, through header, tables, blocks,
 * entities and objects. The writer only appends, so the order of the calls is the order of the
 * sections in the file. Entities carry just a layer name; colour, weight and line type are looked
 * up in the layer table written before them.
 */
#include "dxf_writer.h"

#include <dl_attributes.h>
#include <dl_codes.h>
#include <dl_dxf.h>
#include <dl_entities.h>
#include <dl_writer_ascii.h>

#include <cmath>
#include <sstream>

namespace kretos::dxf {
namespace {

// dxflib's writer with the file replaced by a string: every group goes through these four
// functions, which also give numbers one form on every system (dxflib's own goes through the C
// library's printf and its locale).
class StringWriter : public DL_WriterA {
public:
    explicit StringWriter(DL_Codes::version version) : DL_WriterA("", version) {}
    void dxfReal(int gc, double value) const override { dxfString(gc, formatReal(value)); }
    void dxfInt(int gc, int value) const override { dxfString(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override {
        std::ostringstream hex;
        hex << std::uppercase << std::hex << value;
        dxfString(gc, hex.str());
    }
    // A null pointer becomes an empty value, because building a std::string from null is
    // undefined.
    void dxfString(int gc, const char* value) const override {
        dxfString(gc, std::string(value ? value : ""));
    }
    void dxfString(int gc, const std::string& value) const override {
        // Group codes right-aligned in three columns, as every writer does.
        if (gc < 10)
            out_ += "  ";
        else if (gc < 100)
            out_ += ' ';
        // A group is two lines, code then value: code 9 with $LUNITS gives "  9" and "$LUNITS".
        // The value goes in unchanged, so a line break inside it would be read as the next group
        // code.
        out_ += std::to_string(gc);
        out_ += '\n';
        out_ += value;
        out_ += '\n';
    }
    std::string take() { return std::move(out_); }

private:
    // Mutable because dxflib declares the write functions const.
    mutable std::string out_;
};

// Line types in drawing units (m): a dash pattern reads well from 1:200 to 1:1000.
struct Linetype {
    const char* name;
    const char* description;
    // Positive lengths are dashes, negative ones gaps, and zero is a dot.
    std::vector<double> pattern;
};
const std::vector<Linetype>& linetypes() {
    static const std::vector<Linetype> types{
        {"CENTER", "Center ____ _ ____ _ ____", {4.0, -1.0, 1.0, -1.0}},
        {"DASHED", "Dashed __ __ __ __ __", {2.0, -1.0}},
        {"DOT", "Dot . . . . . . . .", {0.0, -0.5}},
    };
    return types;
}

DL_Attributes attributes(CadLayer layer) {
    // Colour, line type and weight come from the layer.
    return DL_Attributes(std::string(cadLayerStyle(layer).name), 256, -1, "BYLAYER", 1.0);
}

// Appends to the header section that DL_Dxf::writeHeader leaves open; dxfBytes closes it
// afterwards.
void writeHeaderVariables(StringWriter& w, const CadDrawing& d) {
    w.dxfString(9, "$DWGCODEPAGE");
    w.dxfString(3, "ANSI_1250");
    w.dxfString(9, "$INSUNITS");
    w.dxfInt(70, 6); // metres
    w.dxfString(9, "$MEASUREMENT");
    w.dxfInt(70, 1); // metric
    w.dxfString(9, "$LUNITS");
    w.dxfInt(70, 2); // decimal
    w.dxfString(9, "$LUPREC");
    w.dxfInt(70, 3);
    w.dxfString(9, "$LTSCALE");
    w.dxfReal(40, 1.0);
    w.dxfString(9, "$TEXTSTYLE");
    w.dxfString(7, "Standard");
    w.dxfString(9, "$EXTMIN");
    w.coord(10, d.min.x, d.min.y, 0.0);
    w.dxfString(9, "$EXTMAX");
    w.coord(10, d.max.x, d.max.y, 0.0);
    w.dxfString(9, "$LIMMIN");
    // Limits are 2D points, so x and y are written singly; coord would add a z group.
    w.dxfReal(10, d.min.x);
    w.dxfReal(20, d.min.y);
    w.dxfString(9, "$LIMMAX");
    w.dxfReal(10, d.max.x);
    w.dxfReal(20, d.max.y);
}

void writeTables(DL_Dxf& dxf, StringWriter& w) {
    w.sectionTables();
    dxf.writeVPort(w);

    // The announced count covers the three built-in types below plus the list: 3 + 3 = 6.
    w.tableLinetypes(3 + static_cast<int>(linetypes().size()));
    dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    for (const Linetype& t : linetypes()) {
        // DL_LinetypeData takes a pointer to non-const doubles, hence a copy of the const pattern.
        // The pattern length is the sum of dashes and gaps, for CENTER 4 + 1 + 1 + 1 = 7.
        std::vector<double> pattern = t.pattern;
        double length = 0;
        for (double p : pattern)
            length += std::fabs(p);
        dxf.writeLinetype(w, DL_LinetypeData(t.name, t.description, 0,
                                             static_cast<int>(pattern.size()), length,
                                             pattern.data()));
    }
    w.tableEnd();

    const auto& layers = cadLayerStyles();
    w.tableLayers(1 + static_cast<int>(layers.size()));
    dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 7, 25, "CONTINUOUS", 1.0));
    for (const CadLayerStyle& l : layers)
        dxf.writeLayer(w, DL_LayerData(std::string(l.name), 0),
                       DL_Attributes("", l.colour, l.lineweight, std::string(l.linetype), 1.0));
    w.tableEnd();

    // Texts in a TrueType face that has the Polish letters (CAD programs without it substitute
    // their own).
    w.tableStyle(1);
    // The header's $TEXTSTYLE and the text entities refer to this style by name, so the three
    // places must agree.
    dxf.writeStyle(w, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, kTextHeight, "arial.ttf", ""));
    w.tableEnd();

    dxf.writeView(w);
    dxf.writeUcs(w);
    w.tableAppid(1);
    dxf.writeAppid(w, "ACAD");
    w.tableEnd();
    dxf.writeDimStyle(w, 1, 1, 1, 1, 1);
    // writeBlockRecord leaves its table open, so the tableEnd below belongs to it.
    dxf.writeBlockRecord(w);
    w.tableEnd();
    w.sectionEnd();

    w.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(w, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(w, block);
    }
    w.sectionEnd();
}

void writeEntity(DL_Dxf& dxf, StringWriter& w, const CadEntity& e) {
    const DL_Attributes a = attributes(e.layer);
    switch (e.kind) {
    case CadEntity::Line:
        dxf.writeLine(
            w, DL_LineData(e.points[0].x, e.points[0].y, 0.0, e.points[1].x, e.points[1].y, 0.0),
            a);
        break;
    case CadEntity::Polyline:
        // The vertex count goes out ahead of the vertices, so it must match the loop; flags 0
        // leaves the polyline open.
        dxf.writePolyline(w, DL_PolylineData(static_cast<int>(e.points.size()), 0, 0, 0), a);
        for (const CadPoint& p : e.points)
            dxf.writeVertex(w, DL_VertexData(p.x, p.y, 0.0, 0.0));
        dxf.writePolylineEnd(w);
        break;
    case CadEntity::Arc:
        dxf.writeArc(
            w, DL_ArcData(e.points[0].x, e.points[0].y, 0.0, e.radius, e.startDeg, e.endDeg), a);
        break;
    case CadEntity::Text: {
        const int h = e.align == CadAlign::Left ? 0 : e.align == CadAlign::Centre ? 1 : 2;
        const int v = e.baseline == CadBaseline::Bottom   ? 1
                      : e.baseline == CadBaseline::Middle ? 2
                                                          : 3;
        // The point is given twice, as insertion and as alignment point. DXF places a text by the
        // second one unless both alignments are 0, and v is at least 1 here, so the second
        // decides.
        const CadPoint p = e.points[0];
        dxf.writeText(w,
                      DL_TextData(p.x, p.y, 0.0, p.x, p.y, 0.0, e.height, 1.0, 0, h, v,
                                  encodeText(e.text), "Standard", 0.0),
                      a);
        break;
    }
    }
}

} // namespace

std::string dxfBytes(const CadDrawing& drawing) {
    if (!finiteDrawing(drawing)) return {};
    DL_Dxf dxf;
    StringWriter w(DL_Codes::AC1015);
    dxf.writeHeader(w);
    writeHeaderVariables(w, drawing);
    w.sectionEnd();
    writeTables(dxf, w);
    w.sectionEntities();
    for (const CadEntity& e : drawing.entities)
        writeEntity(dxf, w, e);
    w.sectionEnd();
    dxf.writeObjects(w);
    dxf.writeObjectsEnd(w);
    w.dxfEOF();
    return w.take();
}

} // namespace kretos::dxf

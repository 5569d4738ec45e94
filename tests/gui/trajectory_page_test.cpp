// The trajectory page: leaving a geometry field recomputes and shows the results, the
// up-downs step, the slider moves the marker and the probe.
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QToolButton>

#include "canvas_painter.h"
#include "trajectory/drawing_geometry.h"
#include "up_down.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

class TrajectoryPageTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        showPage(2);
    }
    void expectResults(const char* L2, const char* L3, const char* L4, const char* Rwe,
                       const char* Rwy, const char* allowed, const char* force,
                       const char* status) {
        EXPECT_EQ(text("LE_Traj_L2"), L2);
        EXPECT_EQ(text("LE_Traj_L3"), L3);
        EXPECT_EQ(text("LE_Traj_L4"), L4);
        EXPECT_EQ(text("LE_Traj_Rwe"), Rwe);
        EXPECT_EQ(text("LE_Traj_Rwy"), Rwy);
        EXPECT_EQ(text("LE_DopSilaCiagn"), allowed);
        EXPECT_EQ(text("LE_SilaCiagn"), force);
        EXPECT_EQ(text("LE_Traj_Status"), status);
    }
};

TEST_F(TrajectoryPageTest, LeavingAGeometryFieldRecomputesAndShowsTheResults) {
    typeInto("LE_Traj_L", "150");
    leaveTo("LE_prostyL5");
    EXPECT_EQ(text("LE_Traj_L"), "150,0");
    expectResults("64,5", "-12,7", "53,2", "286,8", "278,9", "452,34", "38,39",
                  "Długość odcinka DC mniejsza od zera!");

    typeInto("LE_Traj_L", "200");
    QTest::keyClick(edit("LE_Traj_L"), Qt::Key_Return); // Enter leaves the field too
    EXPECT_EQ(QApplication::focusWidget(), edit("LE_prostyL5"));
    expectResults("64,5", "37,3", "53,2", "286,8", "278,9", "452,34", "49,16",
                  "Trajektoria prawidłowa!");
}

TEST_F(TrajectoryPageTest, AnglesOutsideTheirRangeAreCorrectedInTheField) {
    typeInto("LE_Traj_alfa", "40");
    leaveTo("LE_Traj_L");
    EXPECT_EQ(text("LE_Traj_alfa"), "35,0");
    EXPECT_EQ(widget<UpDown>("UD_Traj_KatWe")->position(), 70);
    typeInto("LE_Traj_beta", "4.9");
    leaveTo("LE_Traj_L");
    EXPECT_EQ(text("LE_Traj_beta"), "5,0");
}

TEST_F(TrajectoryPageTest, UpDownArrowsStepLinkedDepthsTogether) {
    click("CB_PolaczH");
    ASSERT_TRUE(widget<QCheckBox>("CB_PolaczH")->isChecked());
    click(widget<UpDown>("UD_Traj_Hwe")->upButton());
    EXPECT_EQ(text("LE_Traj_Hwe"), "12,1");
    EXPECT_EQ(text("LE_Traj_Hwy"), "10,1");
    EXPECT_EQ(text("LabeledEdit1"), "121");

    click("CB_PolaczH"); // unlinked: only the stepped one moves
    click(widget<UpDown>("UD_Traj_Hwy")->downButton());
    EXPECT_EQ(text("LE_Traj_Hwe"), "12,1");
    EXPECT_EQ(text("LE_Traj_Hwy"), "10,0");

    click(widget<UpDown>("UD_Traj_KatWe")->upButton());
    EXPECT_EQ(text("LE_Traj_alfa"), "13,5");
    // The step recomputed the profile: the radius of CB follows the new angle.
    EXPECT_NE(text("LE_Traj_Rwe"), "286,8");
}

// The slider's handle stands over the picture's column of its position, where the marker is.
TEST_F(TrajectoryPageTest, SliderMovesTheMarkerUnderItsHandle) {
    auto* slider = widget<QSlider>("TrackBar1");
    auto* marker = window.control("Image_Kreska");
    auto* image = window.control("Image1");
    EXPECT_EQ(slider->maximum(), image->width() - 84);
    for (int p : {137, 0, slider->maximum()}) {
        slider->setFocus(Qt::MouseFocusReason);
        slider->setValue(p); // as a drag does: valueChanged runs the probe
        EXPECT_EQ(marker->x(), 40 + p);
        QStyleOptionSlider opt;
        opt.initFrom(slider);
        opt.orientation = Qt::Horizontal;
        opt.minimum = slider->minimum();
        opt.maximum = slider->maximum();
        opt.sliderPosition = opt.sliderValue = p;
        const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &opt,
                                                             QStyle::SC_SliderHandle, slider);
        const QPoint handleMiddle =
            slider->mapTo(&window, QPoint(handle.left() + handle.width() / 2, 0));
        const QPoint markerLeft = marker->mapTo(&window, QPoint(0, 0));
        EXPECT_EQ(handleMiddle.x(), markerLeft.x()) << "position " << p;
    }
    EXPECT_FALSE(text("E_odlgPokaz").isEmpty());
}

TEST_F(TrajectoryPageTest, SliderAtTheLeftEndShowsStationF) {
    auto* slider = widget<QSlider>("TrackBar1");
    slider->setValue(50);
    slider->setValue(0);
    EXPECT_EQ(text("E_odlgPokaz"), "0,0");
    EXPECT_EQ(text("E_ZaglOsiPrzew"), "0,0");
    EXPECT_EQ(widget<QLabel>("L_OdlgOpis")->text(), "Odcinek L5+L4 - odległość od punktu F [m]:");
    slider->setValue(slider->maximum());
    EXPECT_EQ(widget<QLabel>("L_OdlgOpis")->text(), "Odcinek L1+L2 - odległość od punktu A [m]:");
    EXPECT_EQ(text("E_odlgPokaz"), "0,0");
}

// Entering an obstacle paints its cross on the picture at once; the probe finds it at its
// station; deleting it there erases it, and the repaint on leaving the button leaves it out.
TEST_F(TrajectoryPageTest, ObstacleButtonsPaintFindAndEraseTheCross) {
    typeInto("LE_WprowOdlegPrzesz", "100");
    typeInto("LE_ZaglPrzesz", "3");
    click("B_WprowadzPrzeszk");
    const Obstacle o{3.0, 100.0, 0.0, 0.0};
    const int x = drawing::obstacleX(app.g, o), y = drawing::obstacleY(app.g, o);
    QWidget* image = window.control("Image1");
    auto pixel = [&](int px, int py) { return image->grab().toImage().pixelColor(px, py); };
    EXPECT_EQ(pixel(x, y), QColor(255, 0, 0));

    auto* slider = widget<QSlider>("TrackBar1");
    slider->setFocus(Qt::MouseFocusReason); // leaving "Wprowadź" runs the probe
    slider->setValue(x - 42);
    EXPECT_EQ(text("E_ZaglPrzeszkody"), "5,0"); // below the exit level: 12 - 10 + 3

    click("B_UsunPrzeszk");
    EXPECT_EQ(pixel(x, y), QColor(255, 255, 255));
    click("LE_Traj_L"); // leaving "Usuń" repaints the whole picture
    EXPECT_EQ(pixel(x, y), QColor(255, 255, 255));
    EXPECT_EQ(app.Przeszkody.entries().size(), 1u);
    EXPECT_EQ(app.Przeszkody.entries()[0].usunieta, 1.0);
}

// The window shows the profile exactly as it is exported to a file: the same face (Arial's
// metric twin, not the window's own font) and the same pixels.
TEST_F(TrajectoryPageTest, PictureOnTheWindowIsTheExportedImage) {
    EXPECT_EQ(QFontInfo(render::canvasFont(11, false)).family(), "Liberation Sans");
    const QImage shown =
        window.control("Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage exported = render::renderCanvas(app.image1);
    ASSERT_FALSE(exported.isNull());
    ASSERT_EQ(shown.size(), exported.size());
    EXPECT_EQ(shown, exported);
}

// The picture spans the scroll box's client width, less the vertical scroll bar when the
// picture is taller than the box; the box itself stays inside its page.
TEST_F(TrajectoryPageTest, PictureFillsTheScrollBoxWidth) {
    auto* scroll = widget<QScrollArea>("ScrollBox1");
    auto* image = window.control("Image1");
    QWidget* page = window.control("TabTrajektoria");
    bool sawBar = false, sawNoBar = false;
    for (QSize size : {QSize(1280, 800), QSize(1000, 520), QSize(1920, 1080)}) {
        window.resize(size);
        QApplication::processEvents();
        const bool bar = scroll->verticalScrollBar()->isVisible();
        (bar ? sawBar : sawNoBar) = true;
        EXPECT_EQ(bar, image->height() > scroll->viewport()->height()) << size.width();
        EXPECT_EQ(image->x(), -2);
        EXPECT_EQ(image->width(), scroll->viewport()->width() - 5) << size.width();
        EXPECT_EQ(app.g.szerRys, image->width());
        EXPECT_LE(scroll->geometry().bottom(), page->height() - 1);
        EXPECT_GT(scroll->geometry().top(), window.control("TrackBar1")->geometry().bottom());
        EXPECT_GT(window.control("TrackBar1")->geometry().top(),
                  window.control("GB_Trajektoria")->geometry().bottom());
    }
    EXPECT_TRUE(sawBar && sawNoBar);
}

} // namespace
} // namespace kretos::gui::testing

#!/usr/bin/python3
"""Reads the profile drawings back with ezdxf and checks them: the points F, E, D, C, B and A
and the arcs' centres and radii against the geometry worked out below by hand from the inputs,
the layers, that every axis entity joins its neighbour, the ground and water and the Polish
texts against what the program wrote beside each drawing (the JSON).

    check_dxf.py FOLDER NAME [NAME ...]
"""
import json
import math
import sys

import ezdxf

MM = 0.001
LAYERS = {
    "OS_PRZEWIERTU": (1, "CENTER"),
    "RURA": (30, "CONTINUOUS"),
    "TEREN": (3, "CONTINUOUS"),
    "WODA": (5, "DASHED"),
    "PRZESZKODY": (6, "CONTINUOUS"),
    "OPISY": (7, "CONTINUOUS"),
    "SIATKA": (8, "DOT"),
}
# The axis of each project, from its inputs (degrees turned into radians with 0.01745329, as
# the trajectory does; x from F towards A, y the elevation):
#   hL1 = L1 tan(alfa), hCB = Hwe - hL1, pgwe = 2 hCB / alfa^2, L2 = pgwe sin(alfa)
#   hL5 = L5 tan(beta), hED = Hwy - hL5, pgwy = 2 hED / beta^2, L4 = pgwy sin(beta)
#   F = (0, zF), A = (L, zF + Hwe - Hwy), D = (L5 + L4, zF - Hwy), C = (L - L1 - L2, zF - Hwy)
# and the arcs' far ends from the circle through D (C) with its centre straight above:
#   E = (D.x - pgwy sin(beta), D.y + pgwy (1 - cos(beta))), centre ED = (D.x, D.y + pgwy)
#   B = (C.x + pgwe sin(alfa), C.y + pgwe (1 - cos(alfa))), centre CB = (C.x, C.y + pgwe)
AXES = {
    # L 200, alfa 13, beta 11, Hwe 12, Hwy 10, L1 20, L5 25, zF 0:
    # hL1 = 20 tan(0.22689277) = 4.617363, hCB = 7.382637, pgwe = 14.765274 / 0.05148033
    # = 286.813896, L2 = 286.813896 * 0.22495102 = 64.519079;
    # hL5 = 25 tan(0.19198619) = 4.859507, hED = 5.140493, pgwy = 10.280986 / 0.03685870
    # = 278.929717, L4 = 278.929717 * 0.19080897 = 53.222292;
    # E: 78.222292 - 53.222292 = 25.000000, -10 + 278.929717 (1 - 0.98162719) = -4.875277;
    # B: 115.480921 + 64.519079 = 180.000000, -10 + 286.813896 (1 - 0.97437007) = -2.648981.
    "default": {
        "F": (0.0, 0.0), "E": (25.0, -4.875277), "D": (78.222292, -10.0),
        "C": (115.480921, -10.0), "B": (180.0, -2.648981), "A": (200.0, 2.0),
        "arcs": [((78.222292, 268.929717), 278.929717), ((115.480921, 276.813896), 286.813896)],
    },
    # L 320, alfa 12, beta 10, Hwe 19, Hwy 16, L1 25, L5 30, zF 100 m n.p.m.:
    # hL1 = 25 tan(0.20943948) = 5.313913, hCB = 13.686087, pgwe = 27.372173 / 0.04386490
    # = 624.010909, L2 = 624.010909 * 0.20791166 = 129.739145;
    # hL5 = 30 tan(0.17453290) = 5.289809, hED = 10.710191, pgwy = 21.420383 / 0.03046173
    # = 703.189887, L4 = 703.189887 * 0.17364815 = 122.107625;
    # E: 152.107625 - 122.107625 = 30.000000, 84 + 703.189887 (1 - 0.98480776) = 94.683031;
    # B: 165.260855 + 129.739145 = 295.000000, 84 + 624.010909 (1 - 0.97814761) = 97.636132.
    "river": {
        "F": (0.0, 100.0), "E": (30.0, 94.683031), "D": (152.107625, 84.0),
        "C": (165.260855, 84.0), "B": (295.0, 97.636132), "A": (320.0, 103.0),
        "arcs": [((152.107625, 787.189887), 703.189887), ((165.260855, 708.010909), 624.010909)],
    },
}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def near(p, q, tol=MM):
    return math.hypot(p[0] - q[0], p[1] - q[1]) <= tol


def ends(e):
    """The two ends of an axis entity, in drawing units."""
    t = e.dxftype()
    if t == "LINE":
        return (e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)
    if t == "ARC":
        c, r = e.dxf.center, e.dxf.radius
        a0, a1 = math.radians(e.dxf.start_angle), math.radians(e.dxf.end_angle)
        return ((c.x + r * math.cos(a0), c.y + r * math.sin(a0)),
                (c.x + r * math.cos(a1), c.y + r * math.sin(a1)))
    if t == "LWPOLYLINE":
        pts = [(p[0], p[1]) for p in e.get_points("xy")]
        return pts[0], pts[-1]
    raise AssertionError("unexpected axis entity " + t)


def chain(entities, start, name):
    """Orders the entities from `start`, each joining the last; returns the far end."""
    left = list(entities)
    at = start
    while left:
        for i, e in enumerate(left):
            a, b = ends(e)
            if near(a, at):
                at = b
                break
            if near(b, at):
                at = a
                break
        else:
            check(False, f"{name}: no entity continues the axis at {at}")
            return at
        left.pop(i)
    return at


def check_file(folder, name):
    expected = json.load(open(f"{folder}/{name}.json"))
    k = expected["k"]
    doc = ezdxf.readfile(f"{folder}/{name}.dxf")
    msp = doc.modelspace()
    check(doc.dxfversion == "AC1015", f"{name}: version {doc.dxfversion}")
    check(doc.encoding == "cp1250", f"{name}: encoding {doc.encoding}")
    check(doc.header.get("$INSUNITS") == 6, f"{name}: units are not metres")

    # Layers: each with its colour and line type, and every entity on one of them.
    for layer, (colour, linetype) in LAYERS.items():
        check(layer in doc.layers, f"{name}: layer {layer} missing")
        if layer in doc.layers:
            l = doc.layers.get(layer)
            check(l.dxf.color == colour and l.dxf.linetype == linetype,
                  f"{name}: layer {layer} is {l.dxf.color}/{l.dxf.linetype}")
    check(all(e.dxf.layer in LAYERS for e in msp), f"{name}: an entity on another layer")

    axis_by_hand = AXES[name.removesuffix(f"_k{k}")]

    def at(key):
        x, y = axis_by_hand[key]
        return (x, y * k)

    # The axis: F to A through entities that join end to end.
    axis = msp.query('*[layer=="OS_PRZEWIERTU"]')
    check(len(axis) == 5, f"{name}: {len(axis)} axis entities")
    end = chain(axis, at("F"), name)
    check(near(end, at("A")), f"{name}: the axis ends at {end}, not at A {at('A')}")
    lines = [ends(e) for e in axis if e.dxftype() == "LINE"]
    for key in "FEDCBA":
        check(any(near(p, at(key)) for l in lines for p in l), f"{name}: point {key} not drawn")
    arcs = [e for e in axis if e.dxftype() in ("ARC", "LWPOLYLINE")]
    check(len(arcs) == 2, f"{name}: {len(arcs)} arcs")
    for e, ((cx, cy), r) in zip(arcs, axis_by_hand["arcs"]):
        if k == 1:
            check(e.dxftype() == "ARC", f"{name}: an arc drawn as {e.dxftype()}")
            check(near((e.dxf.center.x, e.dxf.center.y), (cx, cy)),
                  f"{name}: arc centre {e.dxf.center} instead of {(cx, cy)}")
            check(abs(e.dxf.radius - r) <= MM, f"{name}: radius {e.dxf.radius} instead of {r}")
        else:
            check(e.dxftype() == "LWPOLYLINE", f"{name}: an arc drawn as {e.dxftype()}")
            pts = [(p[0], p[1] / k) for p in e.get_points("xy")]
            for p in pts:
                check(abs(math.hypot(p[0] - cx, p[1] - cy) - r) <= MM,
                      f"{name}: vertex {p} off the arc")
            # Chord error at true scale: the middle of each chord from the arc.
            worst = max(r - math.hypot((p[0] + q[0]) / 2 - cx, (p[1] + q[1]) / 2 - cy)
                        for p, q in zip(pts, pts[1:]))
            check(worst < 0.01, f"{name}: chord error {worst} m")

    # The pipe's outline at D/2 above and below the bottom DC.
    half = expected["halfD"]
    pipe = [ends(e) for e in msp.query('LINE[layer=="RURA"]')]
    for side in (1, -1):
        d = (axis_by_hand["D"][0], (axis_by_hand["D"][1] + side * half) * k)
        check(any(near(p, d) for l in pipe for p in l), f"{name}: pipe outline misses {d}")

    # The ground: the survey through F and A, or the two levels.
    ground = msp.query('LWPOLYLINE[layer=="TEREN"]')
    if expected["ground"]:
        check(len(ground) == 1, f"{name}: {len(ground)} ground lines")
        pts = [(p[0], p[1]) for p in ground[0].get_points("xy")]
        want = [at("F")] + [(x, y * k) for x, y in expected["ground"]] + [at("A")]
        check(len(pts) == len(want) and all(near(p, q) for p, q in zip(pts, want)),
              f"{name}: ground {pts} instead of {want}")
    else:
        check(len(ground) == 2, f"{name}: {len(ground)} ground levels")
        levels = sorted(round(g.get_points("xy")[0][1], 6) for g in ground)
        check(levels == sorted([round(at("F")[1], 6), round(at("A")[1], 6)]),
              f"{name}: ground levels {levels}")

    water = msp.query('LINE[layer=="WODA"]')
    if expected["water"] is None:
        check(len(msp.query('*[layer=="WODA"]')) == 0, f"{name}: water without a water level")
    else:
        check(len(water) >= 1, f"{name}: no water line")
        for w in water:
            check(abs(w.dxf.start.y - expected["water"] * k) <= MM, f"{name}: water at {w.dxf.start.y}")

    texts = [t.dxf.text for t in msp.query("TEXT")]
    check("PROFIL PODŁUŻNY PRZEWIERTU HDD" in texts, f"{name}: the title is not read back")
    for _, r in axis_by_hand["arcs"]:
        label = f"R = {r:.2f} m".replace(".", ",")
        check(label in texts, f"{name}: no label {label}")
    for n in ("F", "E", "D", "C", "B", "A", "L1", "L5"):
        check(any(t == n or t.startswith(n + " = ") for t in texts), f"{name}: no label {n}")
    if k > 1:
        check(any(f"{k}×" in t for t in texts), f"{name}: exaggeration not named")
    if expected["cover"] is not None:
        cover = f"Najmniejsze przykrycie rury: {expected['cover']:.2f} m".replace(".", ",")
        check(any(t.startswith(cover) for t in texts), f"{name}: no text {cover}")
    check(any(("m n.p.m." in t) == expected["absolute"] for t in texts if t.startswith("Rzędne")),
          f"{name}: elevations not named as they are")


for name in sys.argv[2:]:
    check_file(sys.argv[1], name)
for f in failures:
    print(f)
print(f"{len(sys.argv) - 2} drawings, {len(failures)} failures")
sys.exit(1 if failures else 0)

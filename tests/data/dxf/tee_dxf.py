#!/usr/bin/python3
# Makes the DXF fixtures of the DXF import tests with ezdxf (Debian python3-ezdxf 0.18.1).
# Run once from this folder; the files are committed.
import ezdxf


def kuviot(doc):
    msp = doc.modelspace()
    for nimi in ("RAJAT", "PISTEET", "TEKSTIT", "LINE"):
        doc.layers.add(nimi)
    blk = doc.blocks.new(name="MERKKI")
    blk.add_line((0, 0), (1, 1), dxfattribs={"layer": "RAJAT"})
    blk.add_text("Lohko", dxfattribs={"insert": (0.5, 0.5), "layer": "TEKSTIT"})
    msp.add_point((100, 200), dxfattribs={"layer": "PISTEET"})
    msp.add_point((150, 0), dxfattribs={"layer": "PISTEET"})
    msp.add_blockref("MERKKI", (300, 400), dxfattribs={"layer": "PISTEET"})
    msp.add_text("Pelto ä", dxfattribs={"insert": (10, 20), "layer": "TEKSTIT"})
    # A text whose value and layer are entity names.
    msp.add_text("POLYLINE", dxfattribs={"insert": (30, 40), "layer": "LINE"})
    msp.add_line((0, 0), (50, 60), dxfattribs={"layer": "RAJAT"})
    msp.add_polyline2d([(1000, 1000), (1100, 1000), (1100, 1100), (1000, 1100)], close=True,
                       dxfattribs={"layer": "RAJAT"})
    msp.add_polyline2d([(0, 500), (10, 510), (20, 500)], dxfattribs={"layer": "RAJAT"})
    # Open, ends 4.9 m apart on both axes.
    msp.add_polyline2d([(2000, 2000), (2100, 2000), (2100, 2100), (2004.9, 2004.9)],
                       dxfattribs={"layer": "0"})
    # Open, ends 5 m apart on X.
    msp.add_polyline2d([(3000, 3000), (3100, 3000), (3100, 3100), (3005, 3000.1)],
                       dxfattribs={"layer": "0"})
    # Closed 3D polyline: flags 9.
    msp.add_polyline3d([(4000, 4000, 1), (4100, 4000, 2), (4100, 4100, 3)], close=True,
                       dxfattribs={"layer": "RAJAT"})
    return msp


r12 = ezdxf.new("R12")
kuviot(r12)
r12.saveas("r12_kaikki.dxf")

r2000 = ezdxf.new("R2000")
msp = kuviot(r2000)
msp.add_lwpolyline([(5000, 5000), (5100, 5000), (5100, 5100)], close=True, dxfattribs={"layer": "RAJAT"})
msp.add_mtext("Moderni", dxfattribs={"insert": (5000, 5200), "layer": "TEKSTIT"})
r2000.saveas("r2000_kaikki.dxf")

# R2007 and later: texts in UTF-8.
r2007 = ezdxf.new("R2007")
r2007.modelspace().add_text("Äyräs Å", dxfattribs={"insert": (1, 2)})
r2007.saveas("r2007_utf8.dxf")

tasot = ezdxf.new("R12")
for i in range(25):
    nimi = "T%02d" % (i + 1)
    tasot.layers.add(nimi)
    tasot.modelspace().add_point((i + 1, i + 1), dxfattribs={"layer": nimi})
tasot.saveas("r12_25tasoa.dxf")

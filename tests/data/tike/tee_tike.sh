#!/bin/bash
# Makes the agency import fixtures with independent writers: shapelib's shpcreate/shpadd
# (Debian "shapelib") for the shapefiles, python3-ezdxf for the DXF drawings, and a few lines of
# Python for the records shapelib does not write (null and multipoint records in one file) and
# for the damaged copies. Run in this folder; the files are committed.
set -euo pipefail
X=3400000.25
Y=6900000.5
x() { python3 -c "print($X + $1)"; }
y() { python3 -c "print($Y + $1)"; }
p() { echo "$(x $1) $(y $2)"; }
rm -f lohkot.* pisteet.* viivat.*

shpcreate lohkot polygon
# a parcel with a hole
shpadd lohkot $(p 0 0) $(p 0 100) $(p 100 100) $(p 100 0) $(p 0 0) + $(p 40 40) $(p 60 40) $(p 60 60) $(p 40 60) $(p 40 40)
# two parts side by side
shpadd lohkot $(p 200 0) $(p 200 100) $(p 300 100) $(p 300 0) $(p 200 0) + $(p 310 0) $(p 310 100) $(p 410 100) $(p 410 0) $(p 310 0)
# an inner ring one point of which lies outside the outer ring
shpadd lohkot $(p 500 0) $(p 500 100) $(p 600 100) $(p 600 0) $(p 500 0) + $(p 540 40) $(p 560 40) $(p 560 60) $(p 540 110) $(p 540 40)

shpcreate pisteet point
shpadd pisteet $(p 50 50)
shpadd pisteet $(p 250.5 60.75)

shpcreate viivat arc
shpadd viivat $(p 0 0) $(p 10 10) $(p 20 0)

/usr/bin/python3 - "$X" "$Y" <<'PY'
import struct, sys
X, Y = float(sys.argv[1]), float(sys.argv[2])
lohkot = open('lohkot.shp', 'rb').read()

def records(b):
    p, out = 100, []
    while p + 8 <= len(b):
        n, words = struct.unpack('>ii', b[p:p + 8])
        out.append(b[p:p + 8 + 2 * words]); p += 8 + 2 * words
    return out

def shp(recs, shape_type):
    body = b''.join(struct.pack('>ii', i + 1, len(r) // 2) + r for i, r in enumerate(recs))
    head = struct.pack('>i', 9994) + b'\0' * 20 + struct.pack('>i', (100 + len(body)) // 2)
    head += struct.pack('<ii', 1000, shape_type) + struct.pack('<4d', X, Y, X + 600, Y + 110) + b'\0' * 32
    return head + body

content = [r[8:] for r in records(lohkot)]
null = struct.pack('<i', 0)
multipoint = struct.pack('<i', 8) + struct.pack('<4d', X, Y, X + 1, Y + 1) + struct.pack('<i', 2) \
    + struct.pack('<4d', X, Y, X + 1, Y + 1)
point = struct.pack('<i', 1) + struct.pack('<2d', X + 50, Y + 50)
# polygon, null, multipoint, polygon: a general layer takes both polygons
open('sekalainen.shp', 'wb').write(shp([content[0], null, multipoint, content[1]], 5))
# polygon, null, polygon: a null record ends nothing
open('nolla_valissa.shp', 'wb').write(shp([content[0], null, content[1]], 5))
# polygon, point, polygon: a base-parcel layer stops at the point
open('piste_valissa.shp', 'wb').write(shp([content[0], point, content[1]], 5))

def polygon(parts, points):
    xs = [q[0] for q in points]; ys = [q[1] for q in points]
    b = struct.pack('<i', 5) + struct.pack('<4d', min(xs), min(ys), max(xs), max(ys))
    b += struct.pack('<ii', len(parts), len(points)) + struct.pack('<%di' % len(parts), *parts)
    return b + b''.join(struct.pack('<2d', *q) for q in points)

sq = [(X, Y), (X, Y + 10), (X + 10, Y + 10), (X + 10, Y), (X, Y)]
open('katkennut.shp', 'wb').write(lohkot[:-7])                       # last record cut off
rec = bytearray(content[0]); struct.pack_into('<i', rec, 40, 0x10000000)   # huge point count
open('pisteita_liikaa.shp', 'wb').write(shp([bytes(rec)], 5))
rec = bytearray(content[0]); struct.pack_into('<i', rec, 36, 4000)        # huge part count
open('osia_liikaa.shp', 'wb').write(shp([bytes(rec)], 5))
open('alut_sekaisin.shp', 'wb').write(shp([polygon([0, 7, 3], sq + sq)], 5))   # starts out of order
open('alku_ohi.shp', 'wb').write(shp([polygon([0, 12], sq + sq)], 5))          # a start past the points
open('alku_ei_nolla.shp', 'wb').write(shp([polygon([2], sq)], 5))              # first start not 0
open('lyhyt.shp', 'wb').write(lohkot[:60])                                    # shorter than the header
PY

/usr/bin/python3 - "$X" "$Y" <<'PY'
import ezdxf, sys
X, Y = float(sys.argv[1]), float(sys.argv[2])
def drawing(rings, name):
    doc = ezdxf.new('R12')
    msp = doc.modelspace()
    for r in rings:
        msp.add_polyline2d([(X + a, Y + b) for a, b in r])
    doc.saveas(name)
outer = [(0, 0), (0, 100), (100, 100), (100, 0)]
inner = [(40, 40), (60, 40), (60, 60), (40, 60)]
drawing([outer, inner], 'sisakkain.dxf')
drawing([[(500, 0), (500, 100), (600, 100), (600, 0)], [(540, 40), (560, 40), (560, 60), (540, 110)]],
        'reika_osin_ulkona.dxf')
drawing([outer, [(200, 0), (200, 100), (300, 100), (300, 0)]], 'vierekkain.dxf')
PY
/usr/bin/python3 - <<'PY'
t = open('sisakkain.dxf', 'rb').read().replace(b'\r\n', b'\n')
open('sisakkain.dxf', 'wb').write(t)
open('sisakkain_crlf.dxf', 'wb').write(t.replace(b'\n', b'\r\n'))
lines = t.split(b'\n')
# cut inside a group: a code line without its value
i = max(k for k, l in enumerate(lines) if l.strip() == b'VERTEX')
open('dxf_katkennut.dxf', 'wb').write(b'\n'.join(lines[:i + 3]))
# a VERTEX whose group 20 is missing
k = max(k for k, l in enumerate(lines) if l.strip() == b'20')
open('dxf_ei_y.dxf', 'wb').write(b'\n'.join(lines[:k] + lines[k + 2:]))
PY
rm -f lohkot.shx lohkot.dbf pisteet.shx pisteet.dbf viivat.shx viivat.dbf

#!/usr/bin/env python3
"""Writes the older-map fixtures of tests/exchange, value by value from the transfer format's
layout: a layer block (file name, name, type letter, four spare lines), records opened by
"#_P_#", "#_T_#", "#_L_#", "#_A_#" ("#_E_#" ends a point list, "#_ET_#" the layer), "#_EOF_#" at
the end. Lines end in CR LF; texts are Windows-1252. The second version stores every coordinate
scrambled per axis as s = (v - shift) / factor with X (0.5, 3000000), Y (0.25, 6600000) and
Z (1, -500).

Run from this folder: python3 tee_vanhat.py
"""

SCRAMBLE = {'x': (0.5, 3000000.0), 'y': (0.25, 6600000.0), 'z': (1.0, -500.0)}


def coords(version, x, y, z):
    if version == 2:
        x = (x - SCRAMBLE['x'][1]) / SCRAMBLE['x'][0]
        y = (y - SCRAMBLE['y'][1]) / SCRAMBLE['y'][0]
        z = (z - SCRAMBLE['z'][1]) / SCRAMBLE['z'][0]
    return ['%.3f' % x, '%.3f' % y, '%.3f' % z]


def layer(file_line, name, letter):
    return [file_line, name, letter, '', '', '', '']


def point(version, fid, colour, ptype, ident, x, y, z):
    return ['#_P_#', str(fid), str(colour), str(ptype), ident, '', '', ''] + coords(version, x, y, z)


def text(version, fid, ident, txt, x, y, z):
    return ['#_T_#', str(fid), '', '', ident, txt, ''] + coords(version, x, y, z)


def poly(version, marker, fid, colour, code, ident, pts, attrs=None):
    out = [marker, str(fid), str(colour), str(code), ident]
    if marker == '#_A_#':
        out += attrs if attrs is not None else [''] * 25
    for p in pts:
        out += coords(version, *p)
    return out + ['#_E_#']


def write(name, lines, cut=None):
    data = ''.join(l + '\r\n' for l in lines).encode('cp1252')
    if cut is not None:
        data = data[:cut]
    with open(name, 'wb') as f:
        f.write(data)


SQUARE = [(3400000.0, 6700000.0, 0.0), (3400100.0, 6700000.0, 0.0), (3400100.0, 6700100.0, 0.0)]

v2 = []
v2 += layer('C:\\VL2\\PELLOT.VL2', 'Pellot', 'P')
v2 += poly(2, '#_A_#', 11, 2, 5, 'Lohko 1', SQUARE)
v2 += ['#_ET_#']
v2 += layer('C:\\VL2\\YLEINEN.VL2', 'Yleiset kohteet', 'X')
v2 += point(2, 21, 1, 5, 'Kaivo', 3400050.5, 6700020.25, 12.0)
v2 += ['#_Q_#']  # not a marker: passed over
v2 += text(2, 22, 'Nimi', 'Mäkelä', 3399990.0, 6700200.0, 0.0)
v2 += poly(2, '#_L_#', 23, 9, 9, 'Oja', [(3399950.0, 6699980.0, 1.0), (3400200.0, 6700050.0, 2.0)])
v2 += poly(2, '#_A_#', 24, 4, 3, 'Metsä', SQUARE)
v2 += ['#_ET_#']
v2 += layer('YLEINEN.VL2', 'Sama tiedosto', 'L')  # the same file name again, and a growth layer
v2 += poly(2, '#_L_#', 31, 14, 21, 'Raja', [(3400000.0, 6700000.0, 0.0), (3400010.0, 6700010.0, 0.0)])
v2 += ['#_ET_#']
v2 += layer('..\\..\\etc/passwd:', 'Ulos', ' ')
v2 += ['#_ET_#']
v2 += ['#_EOF_#']
write('vl2_kartta.vl3', v2)

v1 = []
v1 += layer('C:\\VL1\\NAYTTEET.VL1', 'Näytteet', 'P')
v1 += poly(1, '#_A_#', 5, 12, 2, 'A1', [(100.0, 200.0, 0.0), (110.0, 200.0, 0.0), (110.0, 210.0, 0.0)],
           attrs=['%d' % i for i in range(1, 26)])
v1 += ['#_ET_#', '#_EOF_#']
write('vl1_kartta.txt', v1)

write('vl2_tyhja.vl3', ['#_EOF_#'])

bad = layer('A.VL2', 'A', 'X') + point(2, 1, 1, 72, 'liian suuri', 3400000.0, 6700000.0, 0.0) + ['#_ET_#', '#_EOF_#']
write('vl2_pistetyyppi.vl3', bad)

cut = layer('B.VL2', 'B', 'X') + point(2, 1, 1, 3, 'ensin', 3400000.0, 6700000.0, 0.0)
cut += poly(2, '#_L_#', 2, 1, 3, 'kesken', [(3400000.0, 6700000.0, 0.0), (3400001.0, 6700001.0, 0.0)])
cut += ['#_ET_#', '#_EOF_#']
whole = ''.join(l + '\r\n' for l in cut).encode('cp1252')
write('vl2_katkaistu.vl3', cut, cut=whole.index(b'#_E_#') - 3)  # inside the last Z line

#!/usr/bin/env python3
"""Writes the delimited exports of the import-profile tests: the legacy elastic fixtures
(elastic_new_merlin.raw, elastic.dat) re-expressed with exact decimal shifts, so that each
export holds the same records as the legacy file.

Uniaxial (records: time s, stroke mm, axial strain %, circumferential strain %, load N):
- elastic_semicolon.csv: title rows, semicolons, decimal commas, load in kN, strains in µε.
- elastic_utf16.txt: UTF-16 with a byte-order mark, tabs, the legacy units.
- elastic_extra.csv: commas, extra columns, another order, load positive in compression
  (sign negated), two lateral gauges whose mean is the recorded strain.

Triaxial (readings of the default channels: load × -30 kN, stroke × -1 mm, radial × 0.04 mm,
pressure × 10 MPa):
- elastic_triaxial_semicolon.csv: readings in N, µm, mm and kPa (× 1000, × 1000, × 1, × 1000)
  with the legacy calibration on top.
- elastic_triaxial_utf16.txt: UTF-16 tabs, readings as recorded (kN, mm, mm, MPa).
- elastic_triaxial_extra.csv: extra columns in another order, readings as recorded.

Run it from this folder: python3 make_profile_fixtures.py
"""
from decimal import Decimal


def text(d):
    s = format(d.normalize(), 'f')
    return '0' if s in ('-0', '0') else s


def comma(s):
    return s.replace('.', ',')


def raw_records():
    rows = []
    with open('elastic_new_merlin.raw') as f:
        for line in f:
            items = line.split()
            if items:
                rows.append([Decimal(v) for v in items[:5]])
    return rows


def dat_records():
    with open('elastic.dat') as f:
        return [[Decimal(v) for v in line.split()] for line in f if line.strip()]


def main():
    raw = raw_records()
    with open('elastic_semicolon.csv', 'w', encoding='utf-8', newline='') as f:
        f.write('Instron export;specimen E-1\r\n')
        f.write('Date;2026-12-13\r\n')
        f.write('Time (s);Stroke (mm);Axial strain (µε);Circumferential strain (µε);Load (kN)\r\n')
        for t, s, ea, ec, load in raw:
            cells = [t, s, ea * 10000, ec * 10000, load / 1000]
            f.write(';'.join(comma(text(c)) for c in cells) + '\r\n')
    lines = ['Time [s]\tStroke [mm]\tAxial strain [%]\tLateral strain [%]\tLoad [N]']
    for row in raw:
        lines.append('\t'.join(text(c) for c in row))
    with open('elastic_utf16.txt', 'wb') as f:
        f.write('\ufeff'.encode('utf-16-le'))
        f.write(('\r\n'.join(lines) + '\r\n').encode('utf-16-le'))
    delta = Decimal('0.00002')
    with open('elastic_extra.csv', 'w', encoding='utf-8', newline='') as f:
        f.write('Load / N,Comment,Lateral A / %,Time / s,Temperature / C,Axial strain / %,'
                'Lateral B / %,Stroke / mm\n')
        for t, s, ea, ec, load in raw:
            cells = [text(-load), 'ok', text(ec + delta), text(t), '21.5', text(ea),
                     text(ec - delta), text(s)]
            f.write(','.join(cells) + '\n')

    dat = dat_records()
    with open('elastic_triaxial_semicolon.csv', 'w', encoding='utf-8', newline='') as f:
        f.write('Logger 7\r\n')
        f.write('Load (N);Stroke (µm);Radial (mm);Pc (kPa)\r\n')
        for load, stroke, radial, pc in dat:
            cells = [load * 1000, stroke * 1000, radial, pc * 1000]
            f.write(';'.join(comma(text(c)) for c in cells) + '\r\n')
    lines = ['Load, kN\tStroke, mm\tRadial, mm\tPc, MPa']
    for row in dat:
        lines.append('\t'.join(text(c) for c in row))
    with open('elastic_triaxial_utf16.txt', 'wb') as f:
        f.write('\ufeff'.encode('utf-16-le'))
        f.write(('\r\n'.join(lines) + '\r\n').encode('utf-16-le'))
    with open('elastic_triaxial_extra.csv', 'w', encoding='utf-8', newline='') as f:
        f.write('Pc (MPa),Time (s),Radial (mm),Note,Load (kN),Stroke (mm)\n')
        for n, (load, stroke, radial, pc) in enumerate(dat):
            f.write(','.join([text(pc), str(n), text(radial), 'x', text(load), text(stroke)]) + '\n')


if __name__ == '__main__':
    main()

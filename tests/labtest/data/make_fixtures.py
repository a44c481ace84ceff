#!/usr/bin/env python3
"""Writes the synthetic raw and dat files of the labtest tests.

Uniaxial specimens: D = 30 mm, L = 60 mm, linear elastic with E = 50 GPa and nu = 0.25
(gauge slope a = 500 MPa per %), a frame compliance of 1e-5 per MPa in the stroke, and a
seating stage below 99 N. The circumferential strain falls as the specimen expands.

Triaxial specimen: D = 30 mm, L = 60 mm, piston 50 mm, E = 40 GPa, nu = 0.2, default
channel calibration; a confining-pressure ramp to 10 MPa, a hold, deviatoric loading to a
deviator of 152 MPa and two post-peak records.

Run it from this folder: python3 make_fixtures.py
"""
import math
import struct


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


PI = 3.141593
AREA = 30.0 * 30.0 * PI / 4          # mm²
E_MPA = 50000.0
NU = 0.25
FRAME = 1e-5                          # stroke compliance, 1/MPa
LENGTH = 60.0

ELASTIC_LOADS = [0, -30, -80, -2000, -7000, -12000, -17000, -22000, -27000, -32000,
                 -37000, -42000, -47000, -52000, -57000, -62000, -67000, -70000,
                 -66000, -55000]


def g(x):
    return '0' if x == 0 else '%.7g' % x


def uniaxial_records(loads, nu=NU, circumferential_sign=1.0, flat_axial=False):
    """Five items per record: time, stroke, axial strain %, circumferential strain %, load."""
    rows = []
    peak_index = min(range(len(loads)), key=lambda i: loads[i])
    seat = [0.0, -0.01, -0.02]
    stroke_at_peak = None
    for i, load in enumerate(loads):
        stress = -load / AREA
        strain = stress / E_MPA * 100            # %, positive in compression
        if i < 3 and load > -99:
            stroke = seat[i]
        elif i <= peak_index:
            stroke = -0.02 - LENGTH * (stress / E_MPA + FRAME * stress)
        else:
            stroke = stroke_at_peak - 0.05 * (i - peak_index)
        if i == peak_index:
            stroke_at_peak = stroke
        axial = -strain
        if flat_axial and i >= 9:
            axial = -0.05
        if i > peak_index:                       # the gauges came off after the peak
            axial = rows[peak_index][2]
            circ = rows[peak_index][3]
        else:
            circ = circumferential_sign * nu * axial
        rows.append([0.5 * i, round(stroke, 6), round(axial, 7), round(circ, 7), load])
    return rows


def write_raw(name, rows, layout):
    skipped = {'new': 10, 'old': 5, 'bluehill': 16}[layout]
    extras = ['0', 'N/A', '12:00:01', '1.5', 'ok', '-3', 'x', '7', 'END', '0.25', 'a',
              '9', '8', '7', '6', '5']
    with open(name, 'w', newline='') as f:
        for i, row in enumerate(rows):
            used = [g(v) for v in row]
            skip = extras[:skipped]
            if layout == 'new':
                f.write('  '.join(used + skip) + '\r\n')
            elif layout == 'old':
                # A record spread over two lines: the reader takes the next ten items.
                f.write(' '.join(used) + '\n' + ' '.join(skip) + '\n')
            else:
                f.write(', '.join(used + skip) + '\n')


def main():
    elastic = uniaxial_records(ELASTIC_LOADS)
    write_raw('elastic_new_merlin.raw', elastic, 'new')
    write_raw('elastic_old_merlin.raw', elastic, 'old')
    write_raw('elastic_bluehill.raw', elastic, 'bluehill')
    write_raw('opposite_sign.raw', uniaxial_records(ELASTIC_LOADS, circumferential_sign=-1.0), 'new')
    # 40 % of the peak is first passed at -32000 and 60 % at -47000: two records.
    write_raw('two_record_range.raw',
              uniaxial_records([0, -30, -80, -20000, -32000, -47000, -60000, -70000, -60000]), 'new')
    write_raw('three_record_range.raw',
              uniaxial_records([0, -30, -80, -20000, -32000, -40000, -47000, -60000, -70000]), 'new')
    # The first load is already below -99 N: the start record is slot 0.
    slot0 = uniaxial_records([-500, -7000, -17000, -32000, -37000, -42000, -47000, -57000, -70000, -60000])
    write_raw('slot0_start.raw', slot0, 'new')
    write_raw('no_start.raw', uniaxial_records([0, -10, -30, -50, -80, -60]), 'new')
    write_raw('flat_axial.raw', uniaxial_records(ELASTIC_LOADS, flat_axial=True), 'new')
    write_triaxial('elastic.dat', triaxial_states())
    write_triaxial('unloaded.dat', [(0.0, 0.0)] * 6)


# Triaxial --------------------------------------------------------------------------
E_PA = 40e9
NU_T = 0.2
D_M = single(0.030)
L_M = single(0.060)
DP_M = single(0.050)
A_COEF = single(66.5e-12)
B_COEF = single(0.856)
C_COEF = single(-1.712e-12)
AS = D_M * D_M * PI / 4
AP = DP_M * DP_M * PI / 4
SEAT = 0.05e-3                              # m of bedding in the stroke


def triaxial_states():
    """(pc, deviator) in MPa for each record."""
    ramp = [0, 1.5, 3.0, 4.5, 6.0, 7.5, 8.5, 9.5, 10]
    hold = [10] * 4
    states = [(p, 0.0) for p in ramp] + [(p, 0.0) for p in hold]
    states += [(10, q) for q in range(5, 151, 5)]
    states += [(10, 152), (10, 145), (10, 130)]
    return states


def write_triaxial(name, states):
    with open(name, 'w', newline='') as f:
        for pc_mpa, q_mpa in states:
            pc = pc_mpa * 1e6
            sa = pc + q_mpa * 1e6
            load = (sa - pc) * AS + AP * pc                    # N
            true_axial = (sa - 2 * NU_T * pc) / E_PA
            true_radial = (pc - NU_T * (sa + pc)) / E_PA
            bedding = SEAT if q_mpa > 0 else SEAT * pc_mpa / 10
            stroke = L_M * (true_axial + A_COEF * sa) + bedding
            radial = (true_radial + C_COEF * pc) * D_M / B_COEF
            readings = [load / -30000.0, stroke * 1000 / -1.0, radial * 1000 / 0.04, pc_mpa / 10]
            f.write(' '.join(g(v) for v in readings) + '\r\n')


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets that take a selector byte or a layout of
their own (make fuzz starts each target from its folder here as well as from its corpus).
Run from this folder: python3 make_seeds.py"""
import re
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
DEVICE = os.path.join(HERE, '..', '..', 'device', 'data')


def device_file(name):
    with open(os.path.join(DEVICE, name), 'rb') as f:
        return f.read()


def write(target, name, data):
    folder = os.path.join(HERE, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


# Selector: bits 0-1 sample rate, bit 2 family file, bit 3 seven registers.
write('fuzz_device_data_read_back', 'qzx2202', bytes([0x08]) + device_file('qzx2202.eq'))
write('fuzz_device_data_read_back', 'qzx2201', bytes([0x01]) + device_file('qzx2201.eq'))
write('fuzz_device_data_read_back', 'family', bytes([0x04]) + device_file('speaker.EQ241X'))
# A filter line set apart as a comment ("!!#", "; !#"): the read-back takes none of it, and
# the notice of the data names it.
write('fuzz_device_data_read_back', 'filter_set_apart',
      bytes([0x00]) + device_file('qzx2202.eq').replace(
          b'!# EQ-1,', b'!!#EQ-9, -3.500000, 200.000000, 1000.000000, No, Yes, 8\r\n; !# EQ-1,', 1))
write('fuzz_device_data_read_back', 'filter_set_apart_family',
      bytes([0x04]) + device_file('speaker.EQ241X').replace(b'!# EQ-2,', b'REM !# EQ-2,', 1))
# Labels that hold the comment marker themselves.
write('fuzz_device_data_read_back', 'marker_in_label',
      bytes([0x00]) + b'!# Filter Parameters\r\n'
      b'!# !!# # EQ-1, 6.000000, 2.000000, 100.000000, No, Yes, 1\r\n'
      b'!# TS-2 !# x, 3.000000, 0.700000, 8000.000000, No, Yes, 2\r\n')
write('fuzz_device_data_read_back', 'largest_numbers',
      bytes([0x00]) + b'!# Filter Parameters\r\n'
      b'!# EQ-1000000000, -3.0, 200.0, 1000.0, Yes, Yes, 1000000000\r\n'
      b'!# EQ-1, -3.0, 200.0, 1000.0, Yes, Yes, 2147483647\r\n')

# Output orders that are whole numbers in digits (read back) and ones that are not
# (refused), and labels that look like numbers (kept as they are).
ORDERS_TAKEN = [b'1000000000', b' 7 ', b'007', b'+8', b'0', b'']
ORDERS_REFUSED = [(b'1e20', 'exponent'), (b'-1', 'negative'), (b'-0', 'negative_zero'),
                  (b'2.5', 'decimals'), (b'1.', 'point'), (b'3e', 'exponent_cut'),
                  (b'0x10', 'hexadecimal'), (b'1 2', 'two_numbers'), (b'+', 'sign_alone')]
LABELS = [b'EQ--1, -3.0, 200.0, 1000.0, Yes, Yes, 3', b'EQ-1e20, -3.0, 200.0, 1000.0, Yes, Yes, 4']
ORDER_OF_A_PASS = b'HPB-1, 40.0, Yes, 4.0'


def order_lines(orders, marker=b''):
    return b''.join(marker + b'EQ-%d, -3.0, 200.0, 1000.0, Yes, Yes, %s\r\n' % (i + 1, order)
                    for i, order in enumerate(orders))


def lines(texts, marker=b''):
    return b''.join(marker + text + b'\r\n' for text in texts)


write('fuzz_device_data_read_back', 'orders',
      bytes([0x00]) + b'!# Filter Parameters\r\n'
      + order_lines(ORDERS_TAKEN + [order for order, _ in ORDERS_REFUSED], b'!# ')
      + lines(LABELS + [ORDER_OF_A_PASS], b'!# '))

# Parameters that are no finite numbers (refused, in a column of each kind of line), and
# numbers at the ends of the double range (read back); sections that are no numbers
# although their parameters are (a cut-off of 0 Hz, a gain of 1e300 dB, a Q of 0).
NOT_FINITE = [b'nan', b'-nan', b'inf', b'-inf', b'1e400', b'-1e400', b'1e999', b'NaN', b'INFINITY']
FINITE_ENDS = [b'1e308', b'-1.7e308', b'1e-400', b'-0']
NOT_FINITE_COLUMNS = [b'EQ-%d, %s, 200.0, 1000.0, Yes, Yes, %d', b'EQ-%d, -3.0, %s, 1000.0, Yes, Yes, %d',
                      b'HPB-%d, %s, Yes, %d', b'TS-%d, 2.0, %s, Yes, %d', b'NT-%d, %s, 60.0, Yes, %d',
                      b'HIPT-%d, -2.5, 2000.0, %s, Yes, %d', b'VQHP-%d, 60.0, %s, Yes, %d']
NO_SECTION = [b'HPB-90, 0.000000, Yes, 90', b'EQ-90, 1e300, 100.000000, 1000.000000, No, Yes, 91',
              b'VQHP-90, 100.000000, 0.000000, Yes, 92']


def value_lines(values, marker=b''):
    return b''.join(marker + pattern % (i + 1, value, i + 1) + b'\r\n'
                    for i, value in enumerate(values) for pattern in NOT_FINITE_COLUMNS)


write('fuzz_device_data_read_back', 'not_finite',
      bytes([0x00]) + b'!# Filter Parameters\r\n'
      + value_lines(NOT_FINITE + FINITE_ENDS, b'!# ') + lines(NO_SECTION, b'!# '))
# The section line on a register line: it stays the section line when the block is replaced.
write('fuzz_device_data_read_back', 'section_on_register_line',
      bytes([0x08]) + b'!# EQ-1, 6.0, 2.0, 100.0, No, Yes, 1\r\n17 050000 0 !# Filter Parameters\r\n'
      + b'0A 010000 010111 010222 010333 010444\r\n! note\r\n!# EQ-2, 6.0, 2.0, 200.0, No, Yes, 2\r\n')
write('fuzz_device_data_read_back', 'no_section',
      bytes([0x04]) + b'!# Filter Parameters\r\n' + lines(NO_SECTION, b'!# '))
for value in NOT_FINITE:
    name = value.decode().replace('-', 'minus_')
    write('fuzz_parameter_open', 'not_finite_' + name,
          order_lines([b'1']) + value_lines([value]))
write('fuzz_parameter_open', 'finite_ends', value_lines(FINITE_ENDS) + lines(NO_SECTION))
write('fuzz_parameter_file', 'not_finite', value_lines(NOT_FINITE + FINITE_ENDS) + lines(NO_SECTION))

# Selector: bit 0 family, bits 1-2 channel, bit 3 QZX6060 layout; five coefficient bytes.
coefficients = bytes([0x88, 0x80, 0x80, 0x78, 0x80])
write('fuzz_loudness_merge', 'qzx2202', bytes([0x00]) + coefficients + device_file('qzx2202.eq'))
family = device_file('speaker.EQ241X') + b'A6 00 00 00 00\r\nB0 00 00 00 00\r\n'
write('fuzz_loudness_merge', 'family', bytes([0x01]) + coefficients + family)
write('fuzz_loudness_merge', 'family_qzx6060', bytes([0x0d]) + coefficients + family)
# A word line of no entry right after the line the block takes the place of.
write('fuzz_loudness_merge', 'word_line_after_the_place',
      bytes([0x01, 0x90, 0x05, 0x0d, 0x0d, 0x0a]) + b'x00\n FF 00 0A 00')
# Data that already holds channel 1's loudness block, as a file saved after a merge reads.
block_qzx2410 = b'L\r\n' + b' 00 40 00 00\r\n' * 5
block_qzx6060 = b''.join(prefix + b' 1.00\r\n' for prefix in [
    b'// EQ Gain          =', b'// Bandwidth        =', b'// Center Frequency =',
    b'// Log Space Gain   (0x91) =', b'// Log Space Offset (0x92) =',
    b'// Gain             (0x93) =', b'// Offset           (0x94) =', b'// Plot Volume      =',
    b'// Plot Gain        =']) + (
    b'x91' + b' 00' * 4 + b'\r\nx92' + b' 00' * 8 + b'\r\nx93' + b' 00' * 4 +
    b'\r\nx94' + b' 00' * 8 + b'\r\nx95' + b' 00' * 20 + b'\r\n')
saved = device_file('speaker.EQ241X')
write('fuzz_loudness_merge', 'family_saved_block', bytes([0x01]) + coefficients + saved + block_qzx2410)
write('fuzz_loudness_merge', 'family_qzx6060_saved_block',
      bytes([0x09]) + coefficients + saved + block_qzx6060)
# An odd last coefficient byte: an EQ based filter designed at 48000 Hz, merged into data of
# that rate and refused by data whose Sample Rate line claims another (44 or 96 kHz).
designed = bytes([0x90, 0x05, 0x40, 0x80, 0x81])
write('fuzz_loudness_merge', 'qzx2202_designed_other_rate',
      bytes([0x00]) + designed + device_file('qzx2202.eq'))
write('fuzz_loudness_merge', 'qzx2202_designed', bytes([0x00]) + designed +
      device_file('qzx2202.eq').replace(b': 44 K Hz', b': 48 K Hz'))
write('fuzz_loudness_merge', 'family_designed', bytes([0x01]) + designed +
      device_file('speaker.EQ241X'))
write('fuzz_loudness_merge', 'family_designed_other_rate', bytes([0x01]) + designed +
      device_file('speaker.EQ241X').replace(b': 48 K Hz', b': 96 K Hz'))

# Damaged register lines beside the loudness lines: the merge names them.
write('fuzz_loudness_merge', 'qzx2202_damaged', bytes([0x00]) + coefficients + device_file(
    'qzx2202.eq').replace(b'13 010000 010111 010222 010333 010444',
                          b'13 010000 010111 010222 010333', 1) + b'21\t000000\t000000\r\n')
write('fuzz_loudness_merge', 'family_damaged', bytes([0x01]) + coefficients + family +
      b'34 00800000 FF800000\r\nA6  00 80\r\n')

# The family files as they are generated: entries "Q<n>" of five words.
for name in ['speaker.EQ241X', 'speaker.EQ606X']:
    write('fuzz_family_device_data', name, device_file(name))

# Selector: bit 0 phase column, bits 1-2 sample rate, bit 3 open the raw file, bit 4
# build the curves from points; raw length (2 bytes), raw text, curve bytes.
raw3 = (b'"Speaker"\r\n"Hz" "dB" "deg"\r\n0, -3, 10\r\n100, 1, 20\r\n'
        b'1000, 2, 170\r\n10000, 3, -170\r\n')
raw2 = b'speaker\nHz dB\n20 80\n200 85\n2000 90\n20000 70\n'
points = bytes([5, 0]) + b''.join(struct.pack('<HH', 6000 * i, 30000 + 1000 * i)
                                  for i in range(5))
same_x = bytes([0, 1]) + b''.join(struct.pack('<H', 32000 + 500 * i) * 2 for i in range(6))
# Points that share a frequency (a step, resampled as it is drawn), and points kept in an
# order that goes backwards (the file is refused).
steps = bytes([5, 0]) + b''.join(struct.pack('<HH', 6000 * (i // 2), 30000 + 3000 * (i % 3))
                                 for i in range(6))
backwards = bytes([5, 2]) + b''.join(struct.pack('<HH', 30000 - 4000 * i, 30000) for i in range(6))
for name, selector, raw, curves in [('three_columns_resampled', 0x19, raw3, points),
                                    ('two_columns_copied', 0x18, raw2, same_x),
                                    ('start_up_response', 0x10, b'', points),
                                    ('step_resampled', 0x18, raw2, steps),
                                    ('backwards_refused', 0x18, raw2, backwards)]:
    write('fuzz_document_open', name, bytes([selector]) + struct.pack('<H', len(raw)) + raw + curves)

profile = '\n'.join([
    'Working Directory=/tmp', 'KT47 Directory=/opt/kt47', 'LowerFrequencyLimit=10',
    'HigherFrequencyLimit=24000', 'SamplingFrequency=48000', 'UpperTolerance=3.000000',
    'LowerTolerance=-3.000000', 'LimitNumberOfFilters=true', 'MaximumNumberOfFilters=12',
    'SpeakerMinFreq=10.000000', 'SpeakerMaxFreq=24000.000000', 'SpeakerMax_db=20.000000',
    'SpeakerMin_db=-30.000000', 'SpeakerAutomaticScaling=true', 'PhaseMinFreq=10.000000',
    'PhaseMaxFreq=24000.000000', 'PhaseMax_db=180.000000', 'PhaseMin_db=-180.000000',
    'PhaseAutomaticScaling=false', 'FilterMinFreq=10.000000', 'FilterMaxFreq=24000.000000',
    'FilterMax_db=15.000000', 'FilterMin_db=-15.000000', 'FilterAutomaticScaling=Yes',
    'PhaseFilterMinFreq=10.000000', 'PhaseFilterMaxFreq=24000.000000',
    'PhaseFilterMax_db=30.000000', 'PhaseFilterMin_db=-30.000000',
    'PhaseFilterAutomaticScaling=true', 'SingleOptParam=0.001000', 'JointOptParam=0.010000',
    'File1=/data/a.raw', 'File2=/data/b.raw', ''])
write('fuzz_settings_profile', 'profile', profile.encode())
# The same profile as the settings file the Qt store reads: a group per section, blanks in
# keys escaped.
settings, recent = [], []
for line in profile.split('\n')[:-1]:
    key, value = line.split('=', 1)
    (recent if key.startswith('File') else settings).append(key.replace(' ', '%20') + '=' + value)
write('fuzz_settings_file', 'profile',
      '\n'.join(['[MVQ_Settings]'] + settings + ['', '[Recent%20File%20List]'] + recent + ['']).encode())

# Mountinfo, cgroup file, meminfo, the text of every group's limit and count files and
# that of their memory.stat, cut at zero bytes: the unified hierarchy, version 1's memory
# controller, and the hybrid layout of both.
MEMINFO = b'MemTotal: 16000000 kB\nMemAvailable: 8000000 kB\n'
for name, mounts, groups, limit, stat in [
        ('unified', b'25 22 0:22 / /sys/fs/cgroup rw shared:9 - cgroup2 cgroup2 rw\n',
         b'0::/user.slice/app.scope\n', b'1000000000\n',
         b'anon 400000000\nfile 600000000\ninactive_file 500000000\nactive_file 100000000\n'),
        ('version_one', b'36 32 0:33 /docker/abc /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n',
         b'4:memory:/docker/abc/worker\n', b'900000000\n',
         b'cache 0\ninactive_file 0\nhierarchical_memory_limit 1000000000\n'
         b'total_inactive_file 300000000\n'),
        ('hybrid', b'36 32 0:33 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n'
                   b'42 32 0:39 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n',
         b'4:memory:/user.slice\n0::/user.slice\n', b'max\n',
         b'inactive_file 1\ntotal_inactive_file 2\n')]:
    write('fuzz_system_memory', name, b'\0'.join([mounts, groups, MEMINFO, limit, stat]))

# Selector: the device (QZX2201, QZX2202, QZX2410, QZX6060), then the file opened.
for selector, name in enumerate(['qzx2201.eq', 'qzx2202.eq', 'speaker.EQ241X', 'speaker.EQ606X']):
    write('fuzz_device_data_open', name, bytes([selector]) + device_file(name))
write('fuzz_device_data_open', 'measurement', bytes([0]) + raw3)
# Selector bit 2: a QZX2202 loudness filter chosen for the data file, merged at the open.
for selector, name in [(4, 'qzx2201.eq'), (5, 'qzx2202.eq')]:
    write('fuzz_device_data_open', 'loudness_' + name, bytes([selector]) + device_file(name))
# Selector bits 3 and 4: the file's ending (for the QZX2201/QZX2202 ".data", ".eq", ".EQ",
# ".eq"; for the QZX2410/QZX6060 ".data", ".EQ241X", ".EQ606X", ".eq606x"). Data of the other
# chip of the family: the QZX2410's opened as ".EQ241X" with the QZX6060 selected, the
# QZX2202's seven filters with the QZX2201 selected; a QZX2410 file named ".EQ606X" (its
# NAME line names the other chip).
for selector, name, seed in [(3 | 1 << 3, 'speaker.EQ241X', 'other_chip_speaker.EQ241X'),
                             (0 | 1 << 3, 'qzx2202.eq', 'other_chip_qzx2202.eq'),
                             (2 | 2 << 3, 'speaker.EQ241X', 'both_chips_speaker.EQ241X')]:
    write('fuzz_device_data_open', seed, bytes([selector]) + device_file(name))
# Notes that begin with a number or a register's name, before the filters and at the end.
write('fuzz_device_data_open', 'notes_qzx2202.eq', bytes([1 | 1 << 3]) + device_file(
    'qzx2202.eq').replace(b'!# Filter Parameters\r\n',
                          b'150 Hz port tuning\r\n100 W amplifier\r\n!# Filter Parameters\r\n', 1)
    + b'15 inch woofer\r\n0A nan E046D6 0FFF5A E046D6 0FFF3E\r\n')
write('fuzz_device_data_open', 'notes_speaker.EQ606X', bytes([3 | 2 << 3]) + device_file(
    'speaker.EQ606X') + b'34 Hz port\r\n5A 00800000 nan\r\n')
# A "!# Filter Parameters" line that also holds a filter: read back into the grids and
# written back, the filter is on a line of its own, once.
for selector, name in [(1 | 1 << 3, 'qzx2202.eq'), (2 | 1 << 3, 'speaker.EQ241X')]:
    write('fuzz_device_data_open', 'section_filter_' + name, bytes([selector]) + device_file(
        name).replace(b'!# Filter Parameters\r\n', b'!# Filter Parameters EQ-9, -3.500000, '
                      b'200.000000, 1000.000000, No, Yes, 8\r\n', 1))
# Two filter lines joined, as a lost line end leaves them: the first filter is taken, and the
# second named as values after its output order.
for selector, name in [(1, 'qzx2202.eq'), (2, 'speaker.EQ241X')]:
    write('fuzz_device_data_open', 'filter_lines_joined_' + name,
          bytes([selector]) + device_file(name).replace(b'No, Yes, 2\r\n', b'No, Yes, 2', 1))
# The second half of a filter line cut in two, its first half lost: named, no filter taken.
for selector, name in [(1, 'qzx2202.eq'), (3, 'speaker.EQ606X')]:
    write('fuzz_device_data_open', 'filter_line_half_' + name,
          bytes([selector]) + re.sub(rb'!# EQ-2, [-.0-9]+, [-.0-9]+, ', b'!# ', device_file(name), 1))
# A carriage return that no line feed follows, in the output order of a "!#" line: it ends
# the line, before a save and after it.
for selector, name in [(1, 'qzx2202.eq'), (2, 'speaker.EQ241X')]:
    write('fuzz_device_data_open', 'lone_cr_' + name,
          bytes([selector]) + device_file(name).replace(b'No, Yes, 2\r\n', b'No, Yes, 2\r5\r\n', 1))

# Register lines damaged in a text editor (a word lost, tabs, one word, a word that is no
# word, two blanks) at registers of each bank, and of the QZX2410/QZX6060 beside its entries:
# the data opens, every command names them, none programs a filter.
def damaged(line):
    words = line.split(b' ')
    return [(b'word_lost', b' '.join(words[:-1])), (b'tabs', line.replace(b' ', b'\t')),
            (b'one_word', b' '.join(words[:2])),
            (b'no_word', b' '.join(words[:3] + [b'G' + words[3][1:]] + words[4:])),
            (b'two_blanks', b' '.join(words[:2]) + b'  ' + b' '.join(words[2:]))]


FAMILY_REGISTERS = (b'34 00800000 FF800000 00400000 FFC00000 00000000\r\n'
                    b'4F 00800000 00000000 00000000 00100000 00000000\r\n')
for line in [b'13 010000 010111 010222 010333 010444', b'0F 060000 060111 060222 060333 060444',
             b'19 070000 070111 070222 070333 070444']:
    for kind, text in damaged(line):
        name = ('damaged_%s_%s.eq' % (line[:2].decode(), kind.decode()))
        write('fuzz_device_data_open', name, bytes([1 | 1 << 3]) + device_file(
            'qzx2202.eq').replace(line, text, 1))
        write('fuzz_device_data_lines', name, device_file('qzx2202.eq').replace(line, text, 1))
for line in [b'34 00800000 FF800000 00400000 FFC00000 00000000',
             b'4F 00800000 00000000 00000000 00100000 00000000']:
    for kind, text in damaged(line):
        for selector, ending in [(2 | 1 << 3, 'EQ241X'), (3 | 2 << 3, 'EQ606X')]:
            name = 'damaged_%s_%s.%s' % (line[:2].decode(), kind.decode(), ending)
            family_data = device_file('speaker.' + ending) + FAMILY_REGISTERS.replace(line, text)
            write('fuzz_device_data_open', name, bytes([selector]) + family_data)
            write('fuzz_family_device_data', name, family_data)
write('fuzz_family_device_data', 'damaged_channel_line',
      device_file('speaker.EQ241X') + b'A6\t00\t80\t00\t00\r\nB0 0080 0000\r\n')

# A filter joined by hand to another line: a note, the Sample Rate line without a blank, a
# register line's text (which the joined filter keeps from reading whole), a setting. The
# read-back takes the filter under its own label; Replace puts it on a line of its own and
# keeps the text before it once, as a note where alone it would be data of the chip.
JOINED = b'EQ-9, -3.500000, 200.000000, 1000.000000, No, Yes, 8\r\n'
EQ_JOINS = [('note', None, b'! woofer rev. B !# '),
            ('rate', b'! Sample Rate         : 44 K Hz\r\n', b'! Sample Rate         : 44 K Hz!#'),
            ('first_bank', b'0F 060000 060111 060222 060333 060444\r\n',
             b'0F 060000 060111 060222 060333 060444!# '),
            ('second_bank', None, b'18 0FE5E7 E0E21D 0F7CB9 E0E21D 0F62A0!# '),
            ('setting', b'4 -6.0 Volume\r\n', b'4 -6.0 Volume!#')]
FAMILY_JOINS = [('note', None, b'! woofer rev. B !# '),
                ('rate', b'! Sample Rate         : 48 K Hz\r\n', b'! Sample Rate         : 48 K Hz!#'),
                ('register', None, b'34 00800000 FF800000 00400000 FFC00000 00000000!# '),
                ('channel', b'! Channel Number 1\r\n', b'! Channel Number 1!#')]


def joined(data, replaced, before):
    if replaced:
        return data.replace(replaced, before + JOINED, 1)
    return data.replace(b'!# Filter Parameters\r\n', b'!# Filter Parameters\r\n' + before + JOINED, 1)


for name, replaced, before in EQ_JOINS:
    data = joined(device_file('qzx2202.eq'), replaced, before)
    write('fuzz_device_data_open', 'joined_%s_qzx2202.eq' % name, bytes([1 | 1 << 3]) + data)
    write('fuzz_device_data_read_back', 'joined_' + name, bytes([0x09]) + data)
    write('fuzz_device_data_lines', 'joined_' + name, data)
for name, replaced, before in FAMILY_JOINS:
    data = joined(device_file('speaker.EQ241X'), replaced, before)
    write('fuzz_device_data_open', 'joined_%s_speaker.EQ241X' % name, bytes([2 | 1 << 3]) + data)
    write('fuzz_family_device_data', 'joined_' + name, data)

# The section title without the blank after its marker, and a text between the title and the
# marker of a filter joined to the section line: what Replace keeps gives no other filter.
write('fuzz_device_data_read_back', 'title_without_blank',
      bytes([0x00]) + b'!#Filter Parameters !# LPB-2, 12000.000000, Yes, 3\r\n')
write('fuzz_device_data_read_back', 'text_between_title_and_filter',
      bytes([0x00]) + b'!# Filter Parameters ;# LPB-2, 12000.000000, Yes, 3' + JOINED)
# Data whose only line of the chip is a register line of the block: a Replace from empty grids
# would leave no data of the chip, which the editor refuses, and the data stays as it was.
write('fuzz_device_data_open', 'replace_leaves_no_data.eq', bytes([1 | 1 << 3]) + device_file(
    'qzx2202.eq').replace(b': 44 K Hz', b': 48 K Hz').split(b'!# EQ-1')[0] +
    b'0A 010000 010111 010222 010333 010444\r\n! nothing else\r\n')

# Lines a person writes otherwise in a text editor: a register line indented by a blank or a
# tab, its name or its words in small letters, its words parted by commas or semicolons, a
# colon after its name, the blank after its name lost; of the QZX2410/QZX6060 also an entry's
# head indented, in small letters or with a filter joined to it, and a loudness channel line
# indented or with a filter joined to it. Each is read whole (words in small letters, a filter
# joined to an entry's head) or named by every command that reads the data.
def by_hand(line):
    name, words = line[:2], line[3:]
    return [('indented', b' ' + line), ('tab_indented', b'\t' + line),
            ('name_small', name.lower() + b' ' + words),
            ('words_small', name + b' ' + words.lower()),
            ('commas', name + b' ' + words.replace(b' ', b',')),
            ('semicolons', name + b' ' + words.replace(b' ', b';')),
            ('colon', name + b': ' + words), ('blank_lost', name + words)]


CHANNEL = b'A6' + b' 00' * 20
JOINED_FILTER = b'!#EQ-9, -3.500000, 200.000000, 1000.000000, No, Yes, 8'
for line in [b'13 010000 010111 010222 010333 010444', b'0C 030000 030111 030222 030333 030444']:
    for kind, text in by_hand(line):
        name = 'by_hand_%s_%s' % (line[:2].decode(), kind)
        data = device_file('qzx2202.eq').replace(line, text, 1)
        write('fuzz_device_data_open', name + '.eq', bytes([1 | 1 << 3]) + data)
        write('fuzz_device_data_lines', name, data)
        write('fuzz_device_data_read_back', name, bytes([0x09]) + data)
        write('fuzz_loudness_merge', name, bytes([0x00]) + coefficients + data)
FAMILY_BY_HAND = [(line, text) for line in FAMILY_REGISTERS.split(b'\r\n')[:2]
                  for _, text in by_hand(line)]
FAMILY_BY_HAND += [(b'Q2\r\n', b' Q2\r\n'), (b'Q2\r\n', b'q2\r\n'), (b'Q2\r\n', b'Q2:\r\n'),
                   (b'Q2\r\n', b'Q2' + JOINED_FILTER + b'\r\n'),
                   (CHANNEL, CHANNEL + JOINED_FILTER), (CHANNEL, b' ' + CHANNEL),
                   (CHANNEL, b'a6' + CHANNEL[2:])]
for i, (line, text) in enumerate(FAMILY_BY_HAND):
    for selector, ending in [(2 | 1 << 3, 'EQ241X'), (3 | 2 << 3, 'EQ606X')]:
        data = (device_file('speaker.' + ending) + FAMILY_REGISTERS + CHANNEL + b'\r\n').replace(
            line, text, 1)
        name = 'by_hand_%d' % i
        write('fuzz_device_data_open', name + '.' + ending, bytes([selector]) + data)
        write('fuzz_family_device_data', name + '_' + ending, data)
        write('fuzz_device_data_read_back', name + '_' + ending, bytes([0x04]) + data)
        write('fuzz_loudness_merge', name + '_' + ending,
              bytes([0x01 | (0x08 if ending == 'EQ606X' else 0)]) + coefficients + data)

# A fixed setting written otherwise by hand (indented, its name in small letters, parted by
# commas, semicolons or tabs, a colon after its register, a unit after its level), and blanks or
# tabs after a line, which no one sees: a setting, a register line, an entry's head, a word line,
# the channel line, a loudness channel line. The settings written otherwise are named, those
# parted by tabs and every line ended by blanks read whole.
SETTINGS_BY_HAND = [('indented', b' 4 -6.0 Volume'), ('name_small', b'4 -6.0 volume'),
                    ('commas', b'4,-6.0,Volume'), ('semicolons', b'4;-6.0;Volume'),
                    ('colon', b'4: -6.0 Volume'), ('unit', b'4 -6.0 dB Volume'),
                    ('tabs', b'4\t-6.0\tVolume'), ('trailing_blank', b'4 -6.0 Volume '),
                    ('register_trailing_tab', None)]
for kind, text in SETTINGS_BY_HAND:
    line = b'4 -6.0 Volume'
    if text is None:
        line = b'13 010000 010111 010222 010333 010444'
        text = line + b'\t'
    data = device_file('qzx2202.eq').replace(line, text, 1)
    name = 'setting_by_hand_' + kind
    write('fuzz_device_data_open', name + '.eq', bytes([1 | 1 << 3]) + data)
    write('fuzz_device_data_lines', name, data)
    write('fuzz_device_data_read_back', name, bytes([0x09]) + data)
    write('fuzz_loudness_merge', name, bytes([0x00]) + coefficients + data)
FAMILY_ENDED = [(b'Q2\r\n', b'Q2 \r\n'), (b'! Channel Number 1\r\n', b'! Channel Number 1 \r\n'),
                (CHANNEL + b'\r\n', CHANNEL + b'\t\r\n'),
                (b'34 00800000 FF800000 00400000 FFC00000 00000000\r\n',
                 b'34 00800000 FF800000 00400000 FFC00000 00000000\t\r\n'),
                # An entry's head deleted: its words stand alone.
                (b'Q2\r\n', b'')]
for i, (line, text) in enumerate(FAMILY_ENDED):
    for selector, ending in [(2 | 1 << 3, 'EQ241X'), (3 | 2 << 3, 'EQ606X')]:
        data = (device_file('speaker.' + ending) + FAMILY_REGISTERS + CHANNEL + b'\r\n').replace(
            line, text, 1)
        if i == 0:
            # The first word line of Q3 ended by a blank too.
            word_end = data.index(b'\r\n', data.index(b'Q3\r\n') + 4)
            data = data[:word_end] + b' ' + data[word_end:]
        name = ('headless' if not text else 'ended_%d' % i)
        write('fuzz_device_data_open', name + '.' + ending, bytes([selector]) + data)
        write('fuzz_family_device_data', name + '_' + ending, data)
        write('fuzz_device_data_read_back', name + '_' + ending, bytes([0x04]) + data)
        write('fuzz_loudness_merge', name + '_' + ending,
              bytes([0x01 | (0x08 if ending == 'EQ606X' else 0)]) + coefficients + data)

# Filters of five kinds sharing output orders, in the order the program writes them (a lower
# order first; equal orders as the lists collect them: BS, EQ, HPB, LPB, TS), sixteen for the
# QZX2410 and QZX6060, the first seven for the QZX2202; and the same written by the older
# program, whose exchanges put equal orders in another order (they may move once).
SHARED = [b'EQ-4, 2.000000, 1000.000000, 5000.000000, No, Yes, 1', b'HPB-1, 40.000000, Yes, 1',
          b'EQ-6, 5.000000, 2000.000000, 9000.000000, No, Yes, 2',
          b'TS-2, -2.000000, 8000.000000, Yes, 2',
          b'EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 3',
          b'EQ-8, 1.500000, 500.000000, 7000.000000, No, Yes, 3', b'TS-1, 2.000000, 5000.000000, Yes, 3',
          b'BS-1, 3.000000, 90.000000, Yes, 5', b'EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 5',
          b'EQ-3, -6.000000, 400.000000, 2500.000000, No, Yes, 5',
          b'EQ-7, -1.000000, 300.000000, 3000.000000, No, Yes, 5', b'LPB-1, 15000.000000, Yes, 5',
          b'EQ-10, 3.000000, 600.000000, 12000.000000, No, Yes, 6',
          b'EQ-5, -2.000000, 50.000000, 60.000000, No, Yes, 7', b'BS-2, -3.000000, 150.000000, Yes, 8',
          b'EQ-9, -2.500000, 80.000000, 400.000000, No, Yes, 8']
OLDER = SHARED[:7] + [SHARED[11], SHARED[9], SHARED[10], SHARED[8], SHARED[7]] + SHARED[12:]


def with_filters(data, texts):
    out = []
    texts = list(texts)
    for line in data.split(b'\r\n'):
        if line.startswith(b'!# ') and not line.startswith(b'!# Filter Parameters') and texts:
            line = b'!# ' + texts.pop(0)
        out.append(line)
    return b'\r\n'.join(out)


for name, texts in [('shared_orders', SHARED), ('shared_orders_older', OLDER)]:
    for selector, file in [(1 | 1 << 3, 'qzx2202.eq'), (2 | 1 << 3, 'speaker.EQ241X'),
                           (3 | 2 << 3, 'speaker.EQ606X')]:
        data = with_filters(device_file(file), texts)
        write('fuzz_device_data_open', '%s_%s' % (name, file), bytes([selector]) + data)
    write('fuzz_device_data_read_back', name, bytes([0x04]) + with_filters(
        device_file('speaker.EQ241X'), texts))

# Data without a "!# Filter Parameters" line: nothing to read back, the restart reads its
# register lines. A loudness filter designed at 48000 Hz: merged into data of that rate at the
# open, refused by data claiming 44 kHz.
for selector, file in [(1 | 1 << 3, 'qzx2202.eq'), (2 | 1 << 3, 'speaker.EQ241X')]:
    write('fuzz_device_data_open', 'no_section_' + file, bytes([selector]) + device_file(
        file).replace(b'!# Filter Parameters\r\n', b'', 1))
write('fuzz_device_data_open', 'designed_loudness_other_rate_qzx2202.eq',
      bytes([1 | 4 | 32 | 1 << 3]) + device_file('qzx2202.eq'))
write('fuzz_device_data_open', 'designed_loudness_qzx2202.eq',
      bytes([1 | 4 | 32 | 1 << 3]) + device_file('qzx2202.eq').replace(b': 44 K Hz', b': 48 K Hz'))

# The files as the program writes them.
# A note before the first section and among the points, and a point line with a third
# number: the file opens with its points and names the notes.
write('fuzz_master_point_open', 'notes',
      b'; woofer, measured 2019\r\nDesired Response\r\n100.000000, 85.000000, 1\r\n'
      b'# near field\r\n1000.000000, 88.000000\r\nUpper Tolerance\r\n100 88\r\n')
write('fuzz_master_point_open', 'three_sections',
      b'Desired Response\r\n100.000000, 0.000000\r\n1000.000000, -3.000000\r\n'
      b'Upper Tolerance\r\n100.000000, 3.000000\r\nLower Tolerance\r\n')
write('fuzz_parameter_open', 'filters',
      b'EQ-1, -3.000000, 100.000000, 1000.000000, No, Yes, 1\r\n'
      b'TS-1, 2.000000, 5000.000000, Yes, 2\r\nHPB-1, 40.000000, Yes, 3\r\n'
      b'NT-1, 50.000000, 60.000000, Yes, 4\r\nLOPT-1, 1.000000, 2.000000, 3.000000, Yes, 5\r\n')
# Label numbers and output orders at the largest the grids count to, and above it.
write('fuzz_parameter_open', 'largest_numbers',
      b'EQ-1000000000, -3.0, 200.0, 1000.0, Yes, Yes, 1000000000\r\nEQ-2\r\n')
write('fuzz_parameter_open', 'numbers_above',
      b'EQ-1, -3.0, 200.0, 1000.0, Yes, Yes, 2147483647\r\nEQ-2147483647\r\n')
# Output orders in digits open; each of the others refuses the file at its line.
write('fuzz_parameter_open', 'orders_taken', order_lines(ORDERS_TAKEN) + lines(LABELS))
for order, name in ORDERS_REFUSED:
    write('fuzz_parameter_open', 'order_' + name, order_lines([b'1', order]))
# Fields that are not what they stand for (refused, naming the field), lines that end
# early or separate their fields otherwise (read as written), and filters above half of
# the sample rate that another rate designs (taken and named) or that no rate designs.
FIELD_FAULTS = [b'EQ-1, abc, 200.0, 1000.0, Yes, Yes, 1', b'EQ-2, , 200.0, 1000.0, Yes, Yes, 2',
                b'EQ-3, -3.5dB, 200.0, 1000.0, Yes, Yes, 3', b'HPB-1, 1000Hz, Yes, 4',
                b'EQ-4, -3.0, 200.0, 1000.0, No, Maybe, 5', b'EQ-5, -3,5, 200.0, 1000.0, No, Yes, 6',
                b'BS-1, 85,5, 100.0, Yes, 7', b'LOPT-1, 4.0, 100.0, 1.0.5, Yes, 8']
AS_WRITTEN = [b'EQ-6,-3,200,1000,No,Yes,9', b'HPB-2, 40.0', b'C1LP-2, 5000.0, 0.5, ',
              b'TS-2, 6.0, 8000.0, y, 10, a note']
ABOVE_HALF = [b'LPB-1, 30000.000000, No, 11', b'EQ-7, -3.0, 8000.0, 60000.0, Yes, No, 12',
              b'LPB-2, 150000.0, Yes, 13']
for i, line in enumerate(FIELD_FAULTS):
    write('fuzz_parameter_open', 'field_fault_%d' % i, order_lines([b'1']) + line + b'\r\n')
write('fuzz_parameter_open', 'as_written', lines(AS_WRITTEN))
write('fuzz_parameter_open', 'above_half', lines(ABOVE_HALF[:2]))
write('fuzz_parameter_file', 'fields', lines(FIELD_FAULTS + AS_WRITTEN + ABOVE_HALF))
write('fuzz_device_data_read_back', 'fields',
      bytes([0x00]) + b'!# Filter Parameters\r\n' + lines(FIELD_FAULTS + AS_WRITTEN + ABOVE_HALF, b'!# '))
# An active filter that only a rate above the current one designs: taken and named, and the
# block of the active filters is then not written.
write('fuzz_device_data_read_back', 'active_above_half',
      bytes([0x04]) + b'!# Filter Parameters\r\n' + lines([b'HPB-90, 0.000001, Yes, 90'], b'!# '))

# Coefficient files for the additive restart: two biquads as the program writes them, a
# first-order pair, and an a0 of 0 whose response stays finite.
TITLE = b'H(Z) = B(Z)/A(Z) = [b0 + b1*Z^-1 + b2*Z^-2] / [a0 + a1*Z^-1 + a2*Z^-2]\r\n'
B_HEAD = b'   b0                   b1                   b2\r\n'
A_HEAD = b'   a0                   a1                   a2\r\n'


def coefficient_file(b_rows, a_rows):
    row = lambda values: b''.join(b'  %18.15f ' % v for v in values) + b'\r\n'
    return (TITLE + B_HEAD + b''.join(row(r) for r in b_rows) + A_HEAD
            + b''.join(row(r) for r in a_rows))


write('fuzz_restart_open', 'two_biquads',
      coefficient_file([(1.01, -1.98, 0.97), (0.5, 0.25, 0.125)],
                       [(1.0, -1.9, 0.95), (1.0, 0.1, 0.2)]))
write('fuzz_restart_open', 'first_order', coefficient_file([(0.5, 0.5)], [(1.0, -0.2)]))
write('fuzz_restart_open', 'zero_a0',
      coefficient_file([(1.0, 0.0, 0.0), (1.0, 0.0, 0.0)], [(1.0, 0.0, 0.0), (0.0, 0.1, 0.2)]))
write('fuzz_restart_open', 'two_points', TITLE + B_HEAD + b'1 1.0.5 2\r\n' + A_HEAD + b'1 0 0\r\n')

# Coefficient files edited by hand: blank lines at the end, between rows and between the
# blocks, a deleted title, a note between rows, a repeated heading, a row of four numbers.
WRITTEN = coefficient_file([(1.01, -1.98, 0.97), (0.5, 0.25, 0.125)],
                           [(1.0, -1.9, 0.95), (1.0, 0.1, 0.2)])
WRITTEN_LINES = WRITTEN.split(b'\r\n')[:-1]


def edited(insert_at, line, remove=None):
    rows = list(WRITTEN_LINES)
    if remove is not None:
        del rows[remove]
    if line is not None:
        rows.insert(insert_at, line)
    return b''.join(row + b'\r\n' for row in rows)


COEFFICIENT_EDITS = [('blank_line_at_the_end', WRITTEN + b'\r\n'),
                     ('blank_lines_between_rows', edited(3, b'') + b'\n\n'),
                     ('blank_line_between_blocks', edited(4, b' \t')),
                     ('title_deleted', edited(0, None, remove=0)),
                     ('note_between_rows', edited(3, b'woofer')),
                     ('heading_repeated', edited(2, B_HEAD[:-2])),
                     ('four_numbers', edited(3, b'  1.0 -1.9 0. 905', remove=3))]
for name, data in COEFFICIENT_EDITS:
    write('fuzz_restart_open', name, data)
    write('fuzz_filter_coeff_file', name, data)
write('fuzz_filter_coeff_file', 'written', WRITTEN)
# A byte order mark alone on a line is unseen: the line is blank.
write('fuzz_filter_coeff_file', 'mark_alone_on_a_line', b'\n\xef\xbb\xbf\x0b\n' + WRITTEN)
write('fuzz_filter_coeff_file', 'mark_inside_a_heading',
      edited(1, b'   B\xef\xbb\xbf0 B1 B2', remove=1))

# Filter lines written by hand: a label in small letters with blanks, tabs, semicolons or a
# colon between the fields, or with a unit; notes; commas inside numbers.
HAND_WRITTEN = [b'eq-2 2.000000 200.000000 2000.000000 No Yes 2', b'eq-2;2.0;200;2000;No;Yes;2',
                b'eq-2, 2.0 dB, 200.000000, 2000.000000, No, Yes, 2', b'\thpb-1\t40\tyes\t4',
                b'Ts-1: 6.0, 8000.0, Yes, 6', b'EQ-3 -6.0 400.0 2500.0 No Yes 3',
                b'150 Hz port tuning', b'eq-2 was 3 dB too loud, no',
                b'EQ-4, 2.000000, 200.000000, 3,000, No, Yes, 4', b'HPB-2, 3,000, Yes, 5']
for i, line in enumerate(HAND_WRITTEN):
    write('fuzz_parameter_open', 'hand_written_%d' % i,
          lines([b'EQ-1, -3.000000, 100.000000, 1000.000000, No, Yes, 1', line]))
write('fuzz_parameter_file', 'hand_written', lines(HAND_WRITTEN))
# A label in small letters with a mark inside a number, or an empty field.
write('fuzz_parameter_file', 'small_label_field_faults',
      lines([b'Hplr-3 , 80.\xef\xbb\xbf0, yes, 3', b'eq-2, , 2000.0, No, Yes, 2']))
write('fuzz_device_data_read_back', 'hand_written',
      bytes([0x00]) + b'!# Filter Parameters\r\n' + lines(HAND_WRITTEN, b'!# '))

# The reader alone takes every line, whatever its order holds.
write('fuzz_parameter_file', 'orders',
      order_lines(ORDERS_TAKEN + [order for order, _ in ORDERS_REFUSED])
      + lines(LABELS + [ORDER_OF_A_PASS]))


def scales_seed(flags, width, height, window, steps, offsets, titles=(0.0, 0.0),
                spans=(0.0, 0.0, 0.0, 0.0), texts=(b'', b'', b'', b'')):
    """fuzz_scales: flags (bit 0 square canvas, bit 1 printed page, bit 2 logarithmic), the
    size in pixels (stored as size - 1), 96 dpi, the window {ymax, xmin, ymin, xmax}, line
    and label step, label offset, title spacing and pen width, the compression plot's title
    positions and range ends, then its texts cut at zero bytes."""
    top, left, bottom, right = window
    return (struct.pack('<BHHH', flags, width - 1, height - 1, 96 - 48)
            + struct.pack('<6d', top, left, bottom, right, *steps)
            + struct.pack('<3B', *offsets) + struct.pack('<6d', *titles, *spans)
            + b'\0'.join(texts))


LOG_20HZ, LOG_20KHZ = 1.3010299956639813, 4.301029995663981
# The speaker response view at 800 x 600, and the window of 1e-310 dB that overflowed.
write('fuzz_scales', 'response_view',
      scales_seed(4, 800, 600, (20.0, LOG_20HZ, -30.0, LOG_20KHZ), (5.0, 10.0), (20, 100, 4),
                  texts=(b'Frequency Hz', b'db')))
write('fuzz_scales', 'narrowest_window',
      scales_seed(0, 800, 600, (2e-310, 1e-310, 1e-310, 2e-310), (5.0, 10.0), (20, 60, 1),
                  texts=(b'db',)))
write('fuzz_scales', 'widest_window',
      scales_seed(4, 1366, 768, (1e308, -1e308, -1e308, 1e308), (5.0, 10.0), (20, 100, 4)))
write('fuzz_scales', 'printed_phase',
      scales_seed(2, 3300, 2550, (180.0, LOG_20HZ, -180.0, LOG_20KHZ), (30.0, 60.0),
                  (20, 100, 4)))
# The compression views: the QZX2202's plot, and the QZX241X family's with its titles and
# ranges, one of them reaching far off the plot.
write('fuzz_scales', 'compression_qzx2202',
      scales_seed(1, 800, 600, (0.0, -89.625, -89.625, 0.0), (10.0, 10.0), (20, 60, 1),
                  texts=(b'Input db', b'Output db')))
write('fuzz_scales', 'compression_family_ranges',
      scales_seed(1, 1024, 768, (0.0, -283.0, -283.0, 0.0), (20.0, 40.0), (20, 50, 2),
                  titles=(-283.0, -60.0), spans=(-281.0, -60.0, -60.0, -2.0),
                  texts=(b'Limit', b'Compress', b'OFFSET1', b'OFFSET2')))
write('fuzz_scales', 'compression_range_off_the_plot',
      scales_seed(1, 400, 900, (0.0, -89.625, -89.625, 0.0), (10.0, 10.0), (20, 50, 2),
                  titles=(-1e300, 1e300), spans=(-1e300, -40.0, -40.0, 1e300),
                  texts=(b'In', b'Out', b'OFFSET1', b'OFFSET2')))


def views_seed(flags, width, height, window, frequencies, readout=(0.0, 0.0), origin=(0, 0),
               masters=(), points=()):
    """fuzz_views: flags (bits 0-1 the view: 0 response, 1 phase, 2 filter or loudness, 3
    compression; bit 2 printed page), the size in pixels (stored as size - 1), 96 dpi, the
    window {ymax, xmin, ymin, xmax}, the low and high limits and the sampling frequency, the
    readout's data point, the annotation's origin, the number of master points, then the
    master points and the curve's points (x, y)."""
    top, left, bottom, right = window
    return (struct.pack('<BHHH', flags, width - 1, height - 1, 96 - 48)
            + struct.pack('<4d', top, left, bottom, right) + struct.pack('<3i', *frequencies)
            + struct.pack('<2d', *readout) + struct.pack('<2h', *origin)
            + struct.pack('<B', len(masters))
            + b''.join(struct.pack('<2d', *p) for p in list(masters) + list(points)))


def log_points(low_hz, high_hz, n, level):
    import math
    a, b = math.log10(low_hz), math.log10(high_hz)
    return [(a + (b - a) * i / (n - 1), level + 3.0 * math.sin(i / 3.0)) for i in range(n)]


RESPONSE = log_points(20.0, 20000.0, 40, 70.0)
MASTERS = [(LOG_20HZ, 70.0), (3.0, 1e300), (LOG_20KHZ, 60.0)]
# The response view at 800 x 600; the narrow windows of the report, where the markers lay at
# the int range's end (1000 to 1000.002 Hz and 1000 to 1000.0001 Hz); the widest window; a
# printed phase view; a filter view at a window of no finite scale; the compression plot.
write('fuzz_views', 'response_view',
      views_seed(0, 800, 600, (100.0, LOG_20HZ, 40.0, LOG_20KHZ), (50, 16000, 48000),
                 (3.0, 70.0), masters=MASTERS, points=RESPONSE))
write('fuzz_views', 'response_1000_to_1000.002_hz',
      views_seed(0, 1366, 768, (100.0, 3.0, 40.0, 3.0000008685885), (20, 20000, 48000),
                 (3.0, 70.0), masters=MASTERS, points=RESPONSE))
write('fuzz_views', 'response_1000_to_1000.0001_hz',
      views_seed(0, 800, 600, (100.0, 3.0, 40.0, 3.0000000434294), (20, 20000, 48000),
                 (3.0, 70.0), masters=MASTERS, points=RESPONSE))
write('fuzz_views', 'widest_window',
      views_seed(1, 2560, 1440, (1e308, -1e308, -1e308, 1e308), (20, 20000, 48000),
                 (1e308, -1e308), masters=[(-1e308, 1e308), (1e308, -1e308)],
                 points=[(-1e308, -1e308), (0.0, 0.0), (1e308, 1e308)]))
write('fuzz_views', 'printed_phase',
      views_seed(5, 3300, 2550, (180.0, LOG_20HZ, -180.0, LOG_20KHZ), (50, 16000, 48000),
                 (3.0, 0.0), points=[(x, y - 70.0) for x, y in RESPONSE]))
write('fuzz_views', 'filter_narrowest_window',
      views_seed(2, 1024, 768, (2e-310, 1e-310, 1e-310, 2e-310), (20, 20000, 48000),
                 (1.5e-310, 1.5e-310), masters=[(1e-310, 1e-310), (1e300, 1e300)],
                 points=[(1.2e-310, 1.9e-310), (1.5e-310, 1e-310)]))
write('fuzz_views', 'compression',
      views_seed(3, 800, 600, (0.0, -89.625, -89.625, 0.0), (0, 0, 0), (-40.0, -40.0),
                 (20, 250), masters=[(-89.625, -89.625), (-40.0, -40.0), (1e300, 1e299)],
                 points=[(-89.625, -89.625), (-40.0, -40.0), (0.0, -20.0)]))

# Files of other programs and misspelled files. A measurement of frequency, dB, phase and
# coherence under a title of its own (its phase is read, its fourth column named and not
# written back), rows whose numbers ';' joins, and a block of four comment lines before the
# rows (line 3 is read as the first row).
OWN_RAW_HEADER = (b'"Loudspeaker Raw Response Data for the Morvane Program"\r\n'
                  b'       "Hz" "Mag (dB)"      "deg"\r\n')
FOUR_COLUMNS = (b'Woofer, 1 m on axis\r\nFreq(Hz)\tSPL(dB)\tPhase(deg)\tCoherence\r\n'
                b'20.0000\t62.159\t-120.5\t0.97\r\n40.0000\t70.210\t-60.25\t0.99\r\n'
                b'80.0000\t78.5\t10.0\t1.0\r\n')
SEMICOLONS = b'Freq;SPL\r\nHz;dB\r\n20.0000;62.159\r\n40.0000;70.210\r\n'
COMMENTS = (b'* measured 2019\r\n* woofer\r\n* 1 m on axis\r\n* gated\r\n'
            b'20.0 62.1 10\r\n40.0 63.0 20\r\n')
for name, text in [('four_columns', FOUR_COLUMNS), ('semicolons', SEMICOLONS),
                   ('comment_block', COMMENTS),
                   ('own_file', OWN_RAW_HEADER + b'  100.0000,  -3.50000,  45.00000\r\n'
                                                 b'  200.0000,  -4.00000,  40.00000\r\n'),
                   ('columns_in_a_later_row', OWN_RAW_HEADER + b'100 -3 45\r\n200 -4 40 1 2\r\n')]:
    write('fuzz_raw_response_file', name, text)
# Opened through the document, and a measurement opened as a desired response curve file.
for name, selector, raw, curves in [('four_columns', 0x09, FOUR_COLUMNS, points),
                                    ('measurement_as_curves', 0x09, raw3, FOUR_COLUMNS),
                                    ('own_file_saved', 0x09, OWN_RAW_HEADER + raw3.split(b'\r\n', 2)[2], points)]:
    write('fuzz_document_open', name, bytes([selector]) + struct.pack('<H', len(raw)) + raw + curves)
# Header lines that hold numbers and are not read as rows (the file does not read as a
# response from them): named when the measurement is opened, with the further columns too.
HEADER_OF_NUMBERS = b'0,0\r\nHz dB\r\n20 80\r\n200 85\r\n2000 90\r\n'
HEADERS_OF_NUMBERS = (b'1 2 3 4\r\n50000 6\r\n20 80 10 0.9\r\n200 85 20 0.8\r\n'
                      b'2000 90 30\r\n')
for name, raw in [('header_line_of_numbers', HEADER_OF_NUMBERS),
                  ('header_lines_of_numbers_and_a_further_column', HEADERS_OF_NUMBERS)]:
    write('fuzz_document_open', name, bytes([0x09]) + struct.pack('<H', len(raw)) + raw + points)
write('fuzz_curve_file', 'measurement', FOUR_COLUMNS)
write('fuzz_curve_file', 'marked_master_points', b'\xef\xbb\xbfDesired Response\r\n100, 1\r\n')

# Section names with blanks around them and in another case, a misspelled one whose points
# go into the section before (named), and a second section of a name (its points named,
# not read).
SECTIONS = (b'; woofer, measured 2019\r\nDesired Response\r\n100.000000, 85.000000\r\n'
            b'Upper Tolerence\r\n200.000000, 86.000000\r\nUpper Tolerance \r\n'
            b'100.000000, 88.000000\r\n\tlower tolerance\r\n100, 82\r\n'
            b'Desired Response\r\n300, 87\r\n')
write('fuzz_master_pt_file', 'sections', SECTIONS)
write('fuzz_master_point_open', 'sections', SECTIONS)

# Commas separate the fields of a filter line: a note after them opens, a decimal comma is
# named only where a point makes the line open.
COMMA_LINES = [b'EQ-1,-3,200,1000,No,Yes,1, woofer', b'HPB-1, 40,5', b'HPB-2, 40.0, Yes, 2,5',
               b'EQ-2, -3,5, 200.0, 1000.0, Yes, Yes, 3', b'EQ-3,-3,5,200,1000,Yes,Yes,4']
write('fuzz_parameter_file', 'commas', lines(COMMA_LINES))
for i, line in enumerate(COMMA_LINES):
    write('fuzz_parameter_open', 'commas_%d' % i, line + b'\r\n')

# Files that hold what a save does not write back, which the save asks about before it
# replaces them: notes, numbers after a point's two, a section named a second time with
# points; fields after a filter's own and lines that give no filter.
POINTS_NOT_WRITTEN_BACK = (b'; woofer, measured 2019\r\nDesired Response\r\n100, 1, 0.5\r\n'
                           b'1000, 2\r\nUpper Tolerance\r\n100, 4\r\nupper tolerance\r\n200, 9\r\n')
write('fuzz_master_pt_file', 'not_written_back', POINTS_NOT_WRITTEN_BACK)
write('fuzz_master_point_open', 'not_written_back', POINTS_NOT_WRITTEN_BACK)
FILTERS_NOT_WRITTEN_BACK = lines([b'; woofer', b'EQ-1,-3,200,1000,No,Yes,1, woofer',
                                  b'HPB-1, 40.0, Yes, 2, woofer', b'HPB-2, 30.0, Yes, 3'])
write('fuzz_parameter_file', 'not_written_back', FILTERS_NOT_WRITTEN_BACK)
write('fuzz_parameter_open', 'not_written_back', FILTERS_NOT_WRITTEN_BACK)
write('fuzz_parameter_file', 'fields_after',
      lines([b'EQ-1,-3,200,1000,No,Yes,1, woofer', b'HPB-2, 30.0, Yes, 3']))

# Filter lines under labels no kind takes (a prefix in small letters, a mistyped kind, no
# label), named where the file is refused; labels with a byte order mark in front or inside,
# as two files joined, each saved with a mark, put one, read without it; notes stay silent.
MARK = b'\xef\xbb\xbf'
UNTAKEN_LABELS = [b'eq-1, 1.000000, 100.000000, 500.000000, No, Yes, 1', b'Hplr-3 , 80.0, yes, 4',
                  b'XYZ-1, 1.000000, 100.000000, 500.000000, No, Yes, 1', b', 40.0, Yes, 2',
                  MARK + b'alps-1, 200.0, 1500.0, Yes, 8']
MARKED_LABELS = [MARK + b'TS-1, 6.0, 8000.0, Yes, 6', b'NT-' + MARK + b'2, 50.0, 1000.0, Yes, 7']
LABEL_NOTES = [b'Filters of the left woofer', b'; made 2024, 12, 3', b'Gain, EQ-1, 3, 4']
write('fuzz_parameter_file', 'labels',
      lines(LABEL_NOTES + MARKED_LABELS + [b'HPB-1, 40.000000, Yes, 2'] + UNTAKEN_LABELS))
for i, line in enumerate(UNTAKEN_LABELS):
    write('fuzz_parameter_open', 'untaken_label_%d' % i,
          lines([b'HPB-1, 40.000000, Yes, 2', line]))
write('fuzz_parameter_open', 'marked_labels', lines(LABEL_NOTES + MARKED_LABELS))
write('fuzz_parameter_open', 'two_files_joined',
      MARK + lines([b'EQ-1, -3.000000, 100.000000, 1000.000000, No, Yes, 1',
                    b'HPB-1, 40.000000, Yes, 2'])
      + MARK + lines([b'EQ-1, 2.000000, 200.000000, 4000.000000, No, Yes, 3']))
# Filters of one label number that the sample rate cannot design: numbered apart, then named
# by the labels the grids show.
write('fuzz_parameter_open', 'shared_number_above_half',
      lines([b'LPB-1, 30000.000000, No, 11', b'LPB-1, 30000.000000, No, 12']))

# Filter lines as a person edits them: a line cut in two by a line end, a filter line behind
# a comment mark, a short line in small letters, a value after the label with a blank, a
# semicolon or a colon before a decimal comma, values after the output order.
PERSON_FILTER_LINES = [b'EQ-1, -3.000000, 200.000000, 1000.000000', b'No, Yes, 1',
                       b'; EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2',
                       b'# EQ-3, 2.0, 200.0, 2000.0, No, Yes, 3', b'// HPB-1, 40.0, Yes, 4',
                       b'REM EQ-4, -3.0, 200.0, 1000.0, No, Yes, 5', b'eq-5, 2.0, 200, 2000',
                       b'hpb-2, 40', b'eq-6 2.0 200 2000', b'EQ-7 2,5, 200, 2000, No, Yes, 6',
                       b'EQ-8: 2,5, 200, 2000, No, Yes, 7', b'BS-1; -6,5, 120, Yes, 8',
                       b'NT-1; 50,5, 3000, Yes, 9', b'LPB-1, 2000.0, Yes, 1,2',
                       b'EQ-9 (woofer), 2.0, 200, 2000, No, Yes, 10', b'EQ--1, 2.0, 200, 2000, No, Yes, 11',
                       # Copied from elsewhere: quotes, a table row, device data, a comma first.
                       b'"EQ-10", "-3.000000", "200.000000", "1000.000000", "No", "Yes", "12"',
                       b'"EQ-11", -3.0, 200, 1000, "No", "Yes", 13',
                       b'\xe2\x80\x9cEQ-12\xe2\x80\x9d, \xe2\x80\x9c-3.0\xe2\x80\x9d, 200, 1000, No, Yes, 14',
                       b'| EQ-13 | -3.0 | 200 | 1000 | No | Yes | 15 |',
                       b'!# EQ-16, 2.0, 100, 500, No, Yes, 16', b'!# !# NT-2, 50.0, 1000.0, Yes, 17',
                       b',EQ-14, -3.0, 200, 1000, No, Yes, 18',
                       # A label's number lost or run into its value; the rest of a line cut
                       # before a comma; a comma inside quotes.
                       b'HPB 40.000000, Yes, 2', b'LPB-15000.000000, Yes, 2', b', Yes, 1',
                       b'"EQ-15", "-3,5", 200, 1000, "No", "Yes", 19',
                       # Labels the grids keep; a note after the order; an order of 0.
                       b'XEQ-1, -3.0, 200, 1000, No, Yes, 20', b'EQ-17 woofer, -3.0, 200, 1000, No, Yes, 21',
                       b'EQ-18, -3.0, 200, 1000, No, Yes, 22 ! woofer', b'EQ-19, -3.0, 200, 1000, No, Yes, 0',
                       # The whole line in one pair of quotes; notes in the forms of lines
                       # copied from elsewhere, which hold no filter's fields.
                       b'"EQ-20, -3.0, 200, 1000, No, Yes, 23"', b'| EQ-2 | woofer dip |',
                       b'"EQ-2", "3 dB too loud, fix"', b',EQ-2, woofer dip', b'!# EQ-2, woofer dip']
write('fuzz_parameter_file', 'person_lines', lines(PERSON_FILTER_LINES))
for i, line in enumerate(PERSON_FILTER_LINES):
    write('fuzz_parameter_open', 'person_line_%d' % i,
          lines([b'HPB-3, 40.000000, Yes, 12', line, b'2']))

# Filters the program writes and one edit of them. Per filter: kind (in the file's order of
# kinds), label choice, its values (two bytes each), modes, output order; then the edit: its
# kind (0 byte inserted, 1 deleted, 2 changed, 3 line duplicated, 4 deleted, 5 moved, 6 split,
# 7 joined, 8 to 20 a person's edit of one line), two positions (two bytes each), a choice and
# a byte.
VALUES_OF_KIND = [3, 2, 2, 1, 1, 1, 1, 2, 2, 2, 1, 1, 3, 3, 2, 2, 2]


def edited_filters(kinds, edit, position, other, choice, byte):
    data = bytes([len(kinds) - 1])
    for i, kind in enumerate(kinds):
        values = [20000 + 999 * i, 30000, 40000][:VALUES_OF_KIND[kind]]
        data += bytes([kind, 5 + 4 * i]) + b''.join(struct.pack('<H', v) for v in values)
        data += bytes([2 + i % 2, 3 + 7 * i])
    return data + bytes([edit]) + struct.pack('<HH', position, other) + bytes([choice, byte])


EDITS = {
    'byte_inserted': (0, 17, 0, 1, 0),
    'semicolon_in_front': (0, 0, 0, 1, 16),
    'hash_in_front': (0, 0, 0, 1, 18),
    'comma_inserted': (0, 60, 0, 1, 1),
    'byte_deleted': (1, 33, 0, 1, 0),
    'blank_deleted': (1, 5, 0, 1, 0),
    'byte_changed': (2, 41, 0, 1, 3),
    'any_byte_changed': (2, 2, 0, 4, 0xEF),
    'line_duplicated': (3, 1, 0, 1, 0),
    'line_deleted': (4, 2, 0, 1, 0),
    'line_moved': (5, 0, 3, 1, 0),
    'line_split': (6, 1, 30, 1, 0),
    'line_split_by_lf': (6, 2, 45, 1, 35),
    'line_joined': (7, 0, 0, 1, 0),
    # One line edited as a person edits a filter line or copies one from elsewhere (8 on).
    'line_in_quotes': (8, 1, 0, 0, 0),
    'line_in_curly_quotes': (8, 2, 0, 1, 0),
    'words_in_quotes': (9, 2, 0, 0, 0),
    'table_row': (10, 3, 0, 1, 0),
    'device_data_mark': (11, 1, 0, 0, 0),
    'device_data_marks_doubled': (11, 2, 0, 2, 0),
    'comma_before_the_label': (12, 0, 0, 1, 0),
    'note_after_the_order': (13, 4, 0, 0, 0),
    'note_after_a_semicolon': (13, 1, 0, 1, 0),
    'letters_before_the_label': (14, 2, 0, 1, 0),
    'name_after_the_label': (15, 3, 0, 1, 0),
    'output_order_0': (16, 1, 0, 0, 0),
    'label_run_into_its_value': (17, 1, 0, 0, 0),
    'label_number_lost': (18, 1, 0, 0, 0),
    'label_number_lost_of_a_peaking_filter': (18, 0, 0, 0, 0),
    'decimal_comma_in_quotes': (19, 0, 0, 0, 0),
    'cut_before_a_comma': (20, 1, 0, 2, 0),
}
for name, edit in EDITS.items():
    write('fuzz_parameter_edits', name, edited_filters([0, 3, 7, 13, 16], *edit))
write('fuzz_parameter_edits', 'every_kind', edited_filters([0, 2, 4, 6, 8, 10, 12, 14], 6, 3, 20, 1, 0))
write('fuzz_parameter_edits', 'other_kinds', edited_filters([1, 3, 5, 7, 9, 11, 15, 16], 0, 9, 0, 1, 2))

# A person's edits of files the program wrote: a decimal comma or a thousands separator
# typed among commas alone (the row then holds more numbers than the rows around it and is
# refused, named), a number added to one row (named by its line), a further column in every
# row (named once as a column), and the same kept as meant where only the separators,
# indent and letter case change.
WRITTEN_RAW = OWN_RAW_HEADER + (b'  100.0000,  85.00000, -10.00000\r\n'
                                b'  143.9371,  86.00000, -20.00000\r\n'
                                b'  200.0000,  87.00000, -30.00000\r\n'
                                b' 1000.0000,  84.00000,  40.00000\r\n')
HAND_RAW = {
    'decimal_comma_among_commas': (b'  143.9371,  86.00000, -20.00000', b'143.9371,86,5,-20.00000'),
    'decimal_comma_in_the_phase': (b'  143.9371,  86.00000, -20.00000', b'143.9371,86.00000,-20,5'),
    'thousands_separator_among_commas': (b' 1000.0000,  84.00000,  40.00000', b'1,000,84,40'),
    'thousands_separator_among_blanks': (b' 1000.0000,  84.00000,  40.00000', b'1,000.0 84 40'),
    'fourth_number_in_one_row': (b'  143.9371,  86.00000, -20.00000',
                                 b'  143.9371,  86.00000, -20.00000, 0.97'),
    'indent_tabs_and_case': (b'  143.9371,  86.00000, -20.00000', b'\t 1.439371E2\t86\t-2E1'),
}
for name, (row, edited) in HAND_RAW.items():
    write('fuzz_raw_response_file', name, WRITTEN_RAW.replace(row, edited))
    raw = WRITTEN_RAW.replace(row, edited)
    write('fuzz_document_open', 'edited_' + name,
          bytes([0x09]) + struct.pack('<H', len(raw)) + raw + points)
write('fuzz_raw_response_file', 'coherence_in_every_row', WRITTEN_RAW.replace(b'\r\n ', b', 0.97\r\n ')
      .replace(b'40.00000\r\n', b'40.00000, 0.95\r\n'))
# Every row written with decimal commas among commas alone, or with thousands separators
# before points, under a column header that names the columns: read as meant, and named.
def every_row(text, change):
    head, rows = text.split(b'\r\n', 2)[:2], text.split(b'\r\n', 2)[2]
    return b'\r\n'.join(head) + b'\r\n' + b''.join(change(row.strip()) + b'\r\n'
                                                   for row in rows.split(b'\r\n') if row)
DECIMAL_COMMAS = every_row(WRITTEN_RAW, lambda row: row.replace(b' ', b'').replace(b'.', b','))
THOUSANDS = every_row(WRITTEN_RAW, lambda row: row.replace(b' ', b'').replace(b'1000.', b'1,000.'))
write('fuzz_raw_response_file', 'decimal_commas_in_every_row', DECIMAL_COMMAS)
write('fuzz_raw_response_file', 'thousands_separators_before_points', THOUSANDS)
write('fuzz_raw_response_file', 'decimal_commas_under_a_header_of_its_own',
      b'Freq (Hz) SPL (dB) Phase (deg)\r\n53,7,85,5,-10,0\r\n60,2,84,5,-12,5\r\n'
      b'100,85,5,-10\r\n')
for name, raw in [('edited_decimal_commas_in_every_row', DECIMAL_COMMAS),
                  ('edited_thousands_separators_before_points', THOUSANDS)]:
    write('fuzz_document_open', name, bytes([0x09]) + struct.pack('<H', len(raw)) + raw + points)
# A coefficient file saved after a restart from a design of higher orders: the grids' sections
# beside the restart's filters of five coefficients; and such a file with a number with a
# blank inside it in a row of five.
MIXED_ORDERS = coefficient_file(
    [(1.01, -1.98, 0.97), (0.9, -3.6, 5.4, -3.6, 0.9), (1.0, -3.0, 3.5, -2.0, 0.5)],
    [(1.0, -1.9, 0.95), (1.0, -3.4, 4.33, -2.448, 0.5184), (1.0, -1.5, 1.25, -0.5, 0.125)])
for name, data in [('mixed_orders_saved', MIXED_ORDERS),
                   ('mixed_orders_blank_inside_a_number',
                    MIXED_ORDERS.replace(b'-3.600000000000000 ', b'-3.600 000000000000 ', 1))]:
    write('fuzz_restart_open', name, data)
    write('fuzz_filter_coeff_file', name, data)

# Filters of higher orders and other a0 for the restart, which takes them in as second-order
# sections: a 6th order in rows of seven with an a0 of 2; a 4th order whose poles lie outside
# the unit circle (at 1.25) beside a biquad, which the restart names; a biquad of a0 4.
write('fuzz_restart_open', 'sixth_order_a0_2',
      coefficient_file([(2.0, -6.9, 10.37, -9.05, 4.941, -1.641, 0.288)],
                       [(2.0, -8.0, 13.84, -13.374, 7.696, -2.527, 0.38)]))
write('fuzz_restart_open', 'poles_outside',
      coefficient_file([(1.01, -1.98, 0.97), (1.0, 0.0, 0.0, 0.0, 0.0)],
                       [(1.0, -1.9, 0.95), (1.0, -2.05, 1.32, -0.4, 0.0)]))
write('fuzz_restart_open', 'biquad_a0_4',
      coefficient_file([(4.04, -7.92, 3.88)], [(4.0, -7.6, 3.8)]))

WRITTEN_POINTS = (b'Desired Response\r\n100.000000, 80.000000\r\n1000.000000, 86.000000\r\n'
                  b'10000.000000, 83.000000\r\nUpper Tolerance\r\n100.000000, 83.000000\r\n'
                  b'1000.000000, 89.000000\r\nLower Tolerance\r\n100.000000, 77.000000\r\n'
                  b'1000.000000, 83.000000\r\n')
HAND_POINTS = {
    'thousands_separator_among_commas': b'1,000,86',
    'decimal_comma_among_commas': b'1000,86,5',
    'decimal_comma_among_blanks': b'1000, 86,5',
    'third_number': b'1000.000000, 86.000000, 3',
    'indent_tab_and_case': b'   1E3\t+86',
}
for name, edited in HAND_POINTS.items():
    text = WRITTEN_POINTS.replace(b'1000.000000, 86.000000', edited)
    write('fuzz_master_pt_file', name, text)
    write('fuzz_master_point_open', name, text)


def curve_record(points, kind):
    """One curve as the program writes it: its create values, master-point mode, points,
    data window, logical points, drawing settings and no master points."""
    record = struct.pack('<iiii', 2, 0, 0, len(points))
    record += struct.pack('<dddd', 20.0, 1.0, -40.0, 4.4)
    record += b''.join(struct.pack('<dd', x, y) for x, y in points)
    record += b''.join(struct.pack('<ii', 220 + 100 * i, 1000) for i in range(len(points)))
    return record + struct.pack('<iiiiiiii', kind, 1, 2, 0, 0, 1, 0, 0)


def curve_file(curves, count=None):
    return struct.pack('<i', len(curves) if count is None else count) + b''.join(
        curve_record(points, kind) for points, kind in curves)


DESIRED = [(1.3 + 0.5 * i, 80.0 + i) for i in range(7)]
THREE_CURVES = [(DESIRED, 2), ([(x, y + 3.0) for x, y in DESIRED], 4),
                ([(x, y - 3.0) for x, y in DESIRED], 3)]
# Three curves as a save writes them (resampled onto the start-up response), a fourth curve
# and bytes after the third (named as not written back), and a count of one before three.
write('fuzz_curve_file', 'three_curves', curve_file(THREE_CURVES))
write('fuzz_curve_file', 'four_curves', curve_file(THREE_CURVES + [(DESIRED, 2)]))
write('fuzz_curve_file', 'bytes_after_the_third', curve_file(THREE_CURVES) + b'\x00\x01')
write('fuzz_curve_file', 'count_of_one', curve_file(THREE_CURVES, 1))
write('fuzz_curve_file', 'backwards', curve_file([(DESIRED[::-1], 2)] + THREE_CURVES[1:]))


# fuzz_device_data_edits: a selector (bits 0-1 the chip: QZX2201, QZX2202, QZX2410, QZX6060;
# bit 2 a loudness block; bits 3-5 the filters), an edit (0 bytes inserted, 1 deleted, 2
# written over, 3 the line written twice, 4 deleted, 5 moved, 6 split, 7 joined), the line
# (two bytes), the place in it, a length or another line, then the bytes. The data the
# program writes of five filters: the header lines 0 to 9, the filter lines 10 to 14, then
# the register lines of the first bank (15 to 19) and of the second (20 to 24) and the
# settings; of the QZX2410/QZX6060 the channel line 15 and the entries from line 16, six lines
# each.
# Bit 6 of the selector: a restart applied first; bit 7: a second channel (QZX2410/QZX6060).
# Bits 3-4 of the edit: the rate (48000, 44100, 96000 Hz, or 48000 Hz without a Sample Rate
# line).
def edit_seed(name, chip, kind, line, place=0, length=0, data=b'', loudness=False, filters=0,
              rate=0, two_channels=False, restart=False):
    selector = (chip | (4 if loudness else 0) | filters << 3 | (0x40 if restart else 0) |
                (0x80 if two_channels else 0))
    write('fuzz_device_data_edits', name,
          bytes([selector, kind | rate << 3]) + struct.pack('>H', line) + bytes([place, length]) +
          data)


EQ_CHIPS = [(0, 'qzx2201'), (1, 'qzx2202')]
FAMILY_CHIPS = [(2, 'qzx2410'), (3, 'qzx6060')]
for chip, chip_name in EQ_CHIPS + FAMILY_CHIPS:
    edit_seed('as_written_%s' % chip_name, chip, 0, 0)
    edit_seed('loudness_%s' % chip_name, chip, 0, 0, loudness=True)
    for filters in range(1, 8):
        edit_seed('filters_%d_%s' % (filters, chip_name), chip, 0, 3, filters=filters)
    edit_seed('heading_small_%s' % chip_name, chip, 2, 9, 3, 0, b'filter parameters')
    edit_seed('heading_no_blank_%s' % chip_name, chip, 1, 9, 2, 0)
    edit_seed('heading_note_%s' % chip_name, chip, 1, 9, 1, 0)
    edit_seed('heading_deleted_%s' % chip_name, chip, 4, 9)
    edit_seed('marker_slipped_%s' % chip_name, chip, 2, 10, 0, 0, b'#!')
    edit_seed('marker_blank_%s' % chip_name, chip, 2, 10, 0, 0, b'! #')
    edit_seed('gain_%s' % chip_name, chip, 2, 10, 10, 0, b'4')
    edit_seed('label_number_%s' % chip_name, chip, 2, 10, 6, 0, b'7')
    edit_seed('output_order_%s' % chip_name, chip, 2, 11, 26, 0, b'9')
    # A bandwidth edited within the chip's word precision: the words stay, the grid takes it.
    edit_seed('bandwidth_within_the_words_%s' % chip_name, chip, 0, 11, 26, 0, b'1', filters=3)
    edit_seed('filter_moved_%s' % chip_name, chip, 5, 10, 0, 3)
    edit_seed('filter_twice_%s' % chip_name, chip, 3, 10)
    # Data of a restart's sections alone (the grids hold no filter).
    edit_seed('restart_sections_alone_%s' % chip_name, chip, 0, 0, filters=2, restart=True)
    # A word line of an entry deleted: the file is refused naming the entry it leaves short.
    if chip >= 2:
        edit_seed('entry_word_deleted_%s' % chip_name, chip, 4, 25)
    for i, rate in enumerate([b'48000 Hz', b'48.0 K Hz', b'48 KHz', b'48kHz', b'44 K Hz',
                              b'forty-eight']):
        edit_seed('rate_%d_%s' % (i, chip_name), chip, 2, 5, 24, 0, rate + b'\r\n')
    edit_seed('rate_small_%s' % chip_name, chip, 2, 5, 0, 0, b'! sample rate')
    edit_seed('rate_indented_%s' % chip_name, chip, 0, 5, 0, 0, b'  ')
    edit_seed('rate_deleted_%s' % chip_name, chip, 4, 5)
    edit_seed('split_%s' % chip_name, chip, 6, 10, 20)
    edit_seed('joined_%s' % chip_name, chip, 7, 10)
    edit_seed('header_joined_%s' % chip_name, chip, 7, 8)
for chip, chip_name in EQ_CHIPS:
    for name, place, data in [('bom', 0, b'\xef\xbb\xbf'), ('quote', 0, b'"'), ('zero', 0, b'0'),
                              ('dollar', 0, b'$'), ('hex_name', 0, b'0x'), ('h', 2, b'h'),
                              ('hex_word', 3, b'0x'), ('blank_in_word', 12, b' '),
                              ('unit', 9, b' dB'), ('nbsp', 2, b'\xc2\xa0'),
                              ('full_width', 0, b'\xef\xbc\x91')]:
        edit_seed('register_%s_%s' % (name, chip_name), chip, 0, 20, place, 0, data)
    edit_seed('register_twice_%s' % chip_name, chip, 3, 20)
    edit_seed('register_deleted_%s' % chip_name, chip, 4, 20)
    edit_seed('first_bank_moved_%s' % chip_name, chip, 5, 15, 0, 24)
    edit_seed('sixth_word_%s' % chip_name, chip, 0, 20, 37, 0, b' 0F6B45')
    edit_seed('one_digit_words_%s' % chip_name, chip, 2, 20, 0, 0, b' 13 0 0 0 0 0\r\n')
    edit_seed('setting_comma_%s' % chip_name, chip, 2, 25, 0, 0, b'4 -6,0 volume\r\n')
    edit_seed('setting_comma_unit_%s' % chip_name, chip, 2, 25, 0, 0, b'4 -6,5 dB Volume\r\n')
    edit_seed('loudness_register_%s' % chip_name, chip, 2, 30, 0, 0, b'13', loudness=True)
for chip, chip_name in FAMILY_CHIPS:
    edit_seed('word_twice_%s' % chip_name, chip, 3, 24)
    edit_seed('entry_twice_%s' % chip_name, chip, 3, 22)
    edit_seed('head_deleted_%s' % chip_name, chip, 4, 22)
    edit_seed('blank_between_words_%s' % chip_name, chip, 0, 24, 0, 0, b'\r\n')
    edit_seed('head_bom_%s' % chip_name, chip, 0, 22, 0, 0, b'\xef\xbb\xbf')
    edit_seed('head_small_%s' % chip_name, chip, 2, 22, 0, 0, b'q')
    edit_seed('word_blank_%s' % chip_name, chip, 0, 23, 4, 0, b' ')
    edit_seed('channel_three_pairs_%s' % chip_name, chip, 0, 15, 0, 0,
              b'A6 00 80 00\r\n')
    edit_seed('channel_line_%s' % chip_name, chip, 2, 15, 17, 0, b'2')
    edit_seed('loudness_word_%s' % chip_name, chip, 3, 48, loudness=True)
    edit_seed('register_line_%s' % chip_name, chip, 0, 15, 0, 0,
              b'34 00800000 FF800000 00400000 FFC00000 00000000\r\n')

# Filters of shared output orders and a word line of no entry: Replace keeps the word line
# where it stands, before the new block, and Replace after Replace changes nothing.
STRAY_WORD = (b'!# Filter Parameters\r\n'
              b'!# HPB-2, 25.000000, Yes, 4\r\n'
              b'!# HPB-1, 35.000000, Yes, 4\r\n'
              b'!# EQ-3, -1.250000, 80.000000, 900.000000, Yes, Yes, 5\r\n'
              b'!# EQ-1, -2.000000, 100.000000, 300.000000, No, Yes, 5\r\n'
              b'!# BS-1, 3.500000, 200.000000, Yes, 10\r\n'
              b' FF 81 AA 27\r\n')
write('fuzz_device_data_open', 'stray_word_shared_orders.EQ241X', bytes([2 | 1 << 3]) + STRAY_WORD)
write('fuzz_device_data_open', 'stray_word_shared_orders.EQ606X', bytes([3 | 2 << 3]) + STRAY_WORD)

# Other rates, no Sample Rate line, a second channel; the rate written with its thousands
# separated, a second Sample Rate line; a filter line commented out; settings with a slip.
for chip, chip_name in EQ_CHIPS + FAMILY_CHIPS:
    for rate, rate_name in [(1, '44100'), (2, '96000'), (3, 'no_rate_line')]:
        edit_seed('rate_%s_%s' % (rate_name, chip_name), chip, 0, 3, rate=rate)
        edit_seed('rate_%s_word_%s' % (rate_name, chip_name), chip, 2, 21, 5, 0, b'7',
                  rate=rate)
    edit_seed('rate_thousands_comma_%s' % chip_name, chip, 2, 5, 24, 0, b'48,000 Hz\r\n')
    edit_seed('rate_thousands_point_%s' % chip_name, chip, 2, 5, 24, 0, b'48.000 Hz\r\n')
    edit_seed('rate_twice_%s' % chip_name, chip, 3, 5)
    edit_seed('rate_second_other_%s' % chip_name, chip, 0, 6, 0, 0,
              b'! Sample Rate : 44 K Hz\r\n')
    edit_seed('filter_commented_%s' % chip_name, chip, 0, 10, 0, 0, b'; ')
    edit_seed('filter_rem_%s' % chip_name, chip, 0, 11, 0, 0, b'REM ')
    edit_seed('restart_%s' % chip_name, chip, 0, 3, restart=True)
for chip, chip_name in EQ_CHIPS:
    for name, text in [('sign_parted', b'4 - 6.0 Volume'), ('name_short', b'4 -6.0 Vol'),
                       ('name_first', b'Volume -6.0'), ('cut_short', b'4 -6.0')]:
        edit_seed('setting_%s_%s' % (name, chip_name), chip, 2, 25, 0, 0, text + b'\r\n')
    edit_seed('setting_joined_%s' % chip_name, chip, 7, 24)
    edit_seed('setting_level_garbled_%s' % chip_name, chip, 0, 28, 3, 0, b' 0F6B45')
for chip, chip_name in FAMILY_CHIPS:
    edit_seed('two_channels_%s' % chip_name, chip, 0, 3, two_channels=True)
    edit_seed('two_channels_word_%s' % chip_name, chip, 2, 47, 5, 0, b'7', two_channels=True)
    edit_seed('two_channels_deleted_%s' % chip_name, chip, 4, 46, two_channels=True)
    edit_seed('word_tabs_%s' % chip_name, chip, 2, 23, 0, 0, b'\t00\t80')
    edit_seed('word_note_%s' % chip_name, chip, 0, 23, 12, 0, b' ! woofer')
    edit_seed('note_in_entry_%s' % chip_name, chip, 0, 23, 0, 0, b'! woofer\r\n')

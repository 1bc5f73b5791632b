#!/usr/bin/env python3
"""check_debug_file.py - fails unless a shipped program is stripped and its
debug information is kept beside it, where a debugger finds it: the program
holds no .debug_* section, its debug link (.gnu_debuglink) names a file in
its folder whose CRC-32 is the one the link records, that file holds the
debug information, and it reads the address of SYMBOL as a line of SOURCE.

  check_debug_file.py OBJDUMP NM ADDR2LINE PROGRAM SYMBOL SOURCE
"""
import os
import re
import subprocess
import sys
import zlib


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def section_names(objdump, path):
    # "  2 .rdata        00000abc  00406000 ..." lines of objdump -h
    return re.findall(r"^\s*\d+\s+(\S+)\s+[0-9a-f]{8}\s", run(objdump, "-h", path), re.M)


def debug_link(objdump, path):
    """The file name and CRC-32 that the program's .gnu_debuglink records."""
    dump = run(objdump, "-s", "-j", ".gnu_debuglink", path)
    data = bytearray()
    for line in dump.splitlines():
        match = re.match(r"^ [0-9a-f]+ ((?:[0-9a-f]{2,8} ?){1,4})", line)
        if match:
            data += bytes.fromhex(match.group(1).replace(" ", ""))
    end = data.find(b"\0")
    if end <= 0:
        return None, None
    crc_at = (end + 4) & ~3
    if len(data) < crc_at + 4:
        return None, None
    return data[:end].decode("ascii"), int.from_bytes(data[crc_at:crc_at + 4], "little")


def main():
    objdump, nm, addr2line, program, symbol, source = sys.argv[1:7]
    faults = []

    sections = section_names(objdump, program)
    debug_sections = [s for s in sections if s.startswith(".debug_")]
    if debug_sections:
        faults.append("not stripped: it holds " + " ".join(debug_sections))
    if ".gnu_debuglink" not in sections:
        faults.append("no debug link (.gnu_debuglink)")
        return report(program, faults)

    name, crc = debug_link(objdump, program)
    if name is None:
        faults.append("its debug link holds no file name and CRC")
        return report(program, faults)
    debug_file = os.path.join(os.path.dirname(program), name)
    if not os.path.isfile(debug_file):
        faults.append("its debug link names " + name + ", which is not beside it")
        return report(program, faults)
    with open(debug_file, "rb") as f:
        actual = zlib.crc32(f.read())
    if actual != crc:
        faults.append("%s has CRC-32 %08x, the link records %08x (a file of another build)"
                      % (name, actual, crc))
    if ".debug_info" not in section_names(objdump, debug_file):
        faults.append(name + " holds no debug information (.debug_info)")

    address = None
    for line in run(nm, debug_file).splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[2] == symbol:
            address = fields[0]
    if address is None:
        faults.append(name + " has no symbol " + symbol)
    else:
        where = run(addr2line, "-e", debug_file, "0x" + address).strip()
        if not re.search(re.escape(source) + r":\d+", where):
            faults.append("%s reads %s (0x%s) as %s, not as a line of %s"
                          % (name, symbol, address, where, source))
    return report(program, faults)


def report(program, faults):
    if faults:
        print(program + ":\n  " + "\n  ".join(faults))
        return 1
    print(program + ": stripped; its debug file beside it matches and reads source lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())

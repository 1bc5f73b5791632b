#!/usr/bin/env bash
# make_corpus.sh - writes the seed corpus of the fuzz targets into
# corpus/<target>/ beside this script, one small file per case, from the
# readable table below. Texts use printf's escapes (\t, \r, \n, \\, \0 for
# the NUL that separates the parts of an input, \xHH for any byte). Run it
# after changing the table; the files it writes are committed.
set -euo pipefail
cd "$(dirname "$0")"
rm -rf corpus
mkdir -p corpus

# seed TARGET NAME TEXT: the file corpus/TARGET/NAME holds TEXT's bytes.
seed() {
  mkdir -p "corpus/$1"
  printf "$3" > "corpus/$1/$2"
}

# repeat N TEXT: TEXT N times (for long values).
repeat() {
  local out=""
  for ((i = 0; i < $1; ++i)); do out+="$2"; done
  printf '%s' "$out"
}

# --- launch: the process command line -----------------------------------
seed launch empty ''
seed launch selfreport 'SELFREPORT'
seed launch selfreport-mixed-case 'SelfRePort'
seed launch selfreport-blank 'SELFREPORT '
seed launch tulip 'tulip'
seed launch tulip2 'TULIP2'
seed launch tulip3 'Tulip3'
seed launch six-fields-own-window 'W=0 X=0 Y=0 X2=0 Y2=0 A=0'
seed launch six-fields-host-list 'W=1A2B X=0 Y=0 X2=0 Y2=0 A=0'
seed launch seven-fields-no-fn 'W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=40000000'
seed launch empty-fn 'W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=40000000 FN='
seed launch html 'W=00000000 X=0010 Y=0020 X2=0300 Y2=0400 A=1 F=40000000 FN=c:\\out.htm'
seed launch both-file-bits 'W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=60000000 FN=r.htm'
seed launch ini 'W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=20000000 FN=c:\\results.ini'
seed launch low-bits-only 'W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=00000040 FN=x'
seed launch a-two-digits 'W=0 X=0 Y=0 X2=0 Y2=0 A=12 F=40000000 FN=x'
seed launch fifth-hex-digit 'W=0 X=12345 Y=0 X2=0 Y2=0 A=0'
seed launch nine-hex-digits 'W=123456789 X=0'
seed launch no-blanks 'W=FFFFFFFFX=1Y=2X2=3Y2=4 A=5F=80000000FN=a.htm'
seed launch white-space 'W=  1\tX=\t2  Y=3\r\nX2=4\vY2=5 A= 6 F= 7 FN=  b  '
seed launch prefix-and-sign 'W=0x1f X=-1 Y=+2 X2=0X3 Y2=-0 A=0 F=-1 FN=-'
seed launch fn-300-characters "W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=40000000 FN=c:\\\\$(repeat 30 'abcdefghij')"
seed launch quoted-program '"C:\\Program Files\\Brindmoor\\TALVIDRA.EXE" W=0 X=0 Y=0 X2=0 Y2=0 A=0'
seed launch quoted-program-query '"C:\\BRMR\\TALVIDRA.EXE" SELFREPORT'
seed launch unquoted-program-tab 'TALVIDRA.EXE\t \tW=1 X=0 Y=0 X2=0 Y2=0 A=9 F=20000000 FN=o.ini \t'
seed launch unclosed-quote '  "C:\\no end W=0 X=0'
seed launch high-bytes 'W=0 X=0 Y=0 X2=0 Y2=0 A=0 F=40000000 FN=\xe9t\xe9\x80\xff.htm'

# --- turn_wait: the value of iOutputTurnWait ---------------------------
seed turn_wait zero '0'
seed turn_wait default '900'
seed turn_wait one-day '86400'
seed turn_wait past-one-day '86401'
seed turn_wait blanks-around ' 45\t'
seed turn_wait leading-zeros '0030'
seed turn_wait letters 'abc'
seed turn_wait trailing-letters '10abc'
seed turn_wait hexadecimal '0x10'
seed turn_wait signs '+5'
seed turn_wait wraps-in-32-bits '4294967301'
seed turn_wait fills-the-buffer "$(repeat 30 '0')1"
seed turn_wait empty ''

# --- capture: the capture program's tail, NUL, a run of the survey's calls
# (each call: an operation byte, a handle byte, then its own bytes; see
# capture_fuzz.cpp) --------------------------------------------------------
seed capture default ''
seed capture named 'case17.ini'
seed capture quoted-with-blank '"C:\\My Cases\\case 17.ini"'
seed capture usage '/?'
seed capture two-names 'a.ini b.ini'
seed capture stream 'a.ini:s'
seed capture nt-survey "\0\x00\x00\x02\x01\x00\x00\x01\x00\x02\x00\x00\x00\x08\x01\x01\x00\x00\x07$(repeat 19 '\x00')\x01\x02\x00\x01\x20\x00\x00\x00\x00\xd0\x00\x00\x4f\xc2\x00\xb0\x00$(repeat 20 '\x00')\xb0\x00\x02$(repeat 526 '\x07')\x01\x03\x00\x01\x00\x01\x00\x00"
seed capture 9x-open-refused "out.ini\0\x00\x00\x01\x01\x00\x80\x00\x01"

# --- html_cells: a row (also the first heading line), NUL, second line --
seed html_cells tab-at-end 'A\t'
seed html_cells trailing-tab-stripped 'A\tB\t'
seed html_cells empty-cell-between 'A\t\tB'
seed html_cells leading-tabs '\t\tA\tB'
seed html_cells empty ''
seed html_cells blanks-only '   '
seed html_cells colons-trimmed 'Key:\tValue:  '
seed html_cells colon-inside ' a : b\tc'
seed html_cells one-character-cell ':x:\t:'
seed html_cells line-end 'A\tB \t \r\n'
seed html_cells version-line ' SMART Version 1.0\r\n'
seed html_cells attribute-row 'Normal Operation\t5\t100\t36\tPassed\t\r\n'
seed html_cells attribute-header ' Update Method\tID\tValue\tThreshold\tStatus\r\n\0'
seed html_cells two-heading-lines 'Attr\tRaw\t\0ID\tValue\tExtra'
seed html_cells heading-empty-column 'A\t\tC'
seed html_cells twenty-five-cells "$(for i in $(seq 1 25); do printf '%s\\t' "c$i"; done)"
seed html_cells twelve-columns "$(for i in $(seq 1 12); do printf '%s\\t' "h$i"; done)\\0$(for i in $(seq 1 12); do printf '%s\\t' "s$i"; done)"
seed html_cells long-column-title "$(repeat 10 'Titletitle')\\tB\\0$(repeat 10 'Secondline')"
seed html_cells high-bytes '\xe9t\xe9\t\x80:\t\xff'
seed html_cells control-fillers '\x01\x1f:\tA\x7f\t\x20\x0b'

# --- ini_scan: the value looked for, NUL, an INI file's bytes ----------
seed ini_scan results-with-check '1.1\0[Settings]\r\nszDrv0_SMARTVersion=1.1\r\n[~TALVIDRA last check]\r\nwhole=1\r\n'
seed ini_scan cut-check '1.1\0[Settings]\r\nszDrv0_SMARTVersion=1.1\r\n[~TALVIDRA last check]\r\nwho'
seed ini_scan blanks-and-case '1.1\r\n\0  [SETTINGS] \r\n SZDRV0_SMARTVERSION = 1.1 \r\n\r\n\r\n'
seed ini_scan byte-order-mark '1.1\0\xef\xbb\xbf[Settings]\nszDrv0_SMARTVersion=1.1'
seed ini_scan long-line "x\\0[Settings]\\r\\nk=$(repeat 40 'abcdefghij')\\r\\n"
seed ini_scan no-line-end '\0[a]'
seed ini_scan empty ''

# --- sectors: data sector, threshold sector, then NUL-separated texts ---
# sectors NAME [slot:id:flags:value:threshold | @offset=byte ...] [-- TEXT]:
# both sectors, zero but for the attribute entries and data sector bytes
# given, then TEXT.
sectors() {
  local name=$1; shift
  local data=() thresholds=()
  for ((i = 0; i < 512; ++i)); do data[i]=0; thresholds[i]=0; done
  local text=""
  while [ $# -gt 0 ]; do
    if [ "$1" = "--" ]; then text=$2; break; fi
    if [ "${1:0:1}" = "@" ]; then
      local at=${1%%=*}; data[${at:1}]=$((${1#*=})); shift; continue
    fi
    IFS=: read -r slot id flags value threshold <<< "$1"
    data[2 + 12 * slot]=$id
    data[3 + 12 * slot]=$flags
    data[5 + 12 * slot]=$value
    thresholds[2 + 12 * slot]=$id
    thresholds[3 + 12 * slot]=$threshold
    shift
  done
  local bytes=""
  for ((i = 0; i < 512; ++i)); do bytes+=$(printf '\\x%02x' "${data[i]}"); done
  for ((i = 0; i < 512; ++i)); do bytes+=$(printf '\\x%02x' "${thresholds[i]}"); done
  seed sectors "$name" "$bytes$text"
}
sectors no-attributes
sectors capabilities-5b 0:5:0x03:100:36 @367=0x5B
sectors self-test-only 0:5:0x03:100:36 @367=0x10
sectors one-passed 0:5:0x03:100:36
sectors threshold-equals-value 0:5:0x02:100:100
sectors value-above-threshold 0:5:0x02:101:100
sectors threshold-0-value-0 0:1:0x00:0:0
sectors threshold-0-value-1 0:1:0x01:1:0
sectors threshold-255 0:9:0x03:255:255 1:10:0x00:1:255
sectors empty-slot-0 $(for s in $(seq 1 29); do printf '%s ' "$s:$s:$((s % 4)):$((100 + s)):$((90 + s * 2))"; done)
sectors same-id-twice 3:194:0x02:80:0 7:194:0x03:20:30
sectors all-classes 0:1:0x00:100:6 1:3:0x01:97:21 2:4:0x02:100:0 3:5:0x03:100:36
sectors long-override-texts 0:5:0x03:100:36 1:7:0x00:20:30 -- "$(repeat 12 'Operationx')\\0Off\\0$(repeat 12 'Failedfail')\\0$(repeat 12 'Passedpass')"
sectors tab-and-percent-texts 0:5:0x02:100:100 -- 'Normal\tOperation\0%%s%%i\0:Failed:\t\0'
seed sectors all-ff "$(repeat 1024 '\xff')"

# --- version: 24 reply bytes, then the version line's text --------------
# version NAME 24-BYTES-AS-HEX [TEXT]
version() {
  local hex=$2 bytes=""
  for ((i = 0; i < ${#hex}; i += 2)); do bytes+="\\x${hex:i:2}"; done
  seed version "$1" "$bytes${3-}"
}
zeros16=00000000000000000000000000000000
version nt-1.1-caps-07 01010000070000000000000000000000${zeros16:0:16}
version caps-atapi-only 01000000020000000000000000000000${zeros16:0:16}
version map-05 01010005070000000000000000000000${zeros16:0:16}
version map-11-atapi 01010011070000000000000000000000${zeros16:0:16}
version map-00 01010000070000000000000000000000${zeros16:0:16}
version map-ff ffff00ffffffffff0000000000000000${zeros16:0:16}
version status-healthy 0800000000000000000000000000000000004fc2${zeros16:0:8}
version status-exceeded 080000000000000000000000000000000000f42c${zeros16:0:8}
version status-mixed 080000000000000000000000000000000000f4c2${zeros16:0:8}
version status-driver-error 080000000104000000000000000000000000000000000000
version odd-drive-index 0101000307000000070000000002000000004fc200000000
version short-reply 0101
version override-conversions 01020000070000000000000000000000${zeros16:0:16} ' Version %%i.%%d.%%i %%x %%%% %%s %%\r\n'
version override-long 01020000070000000000000000000000${zeros16:0:16} "$(repeat 15 'Version %%i ')\\r\\n"
version override-line-ends-only 01020000070000000000000000000000${zeros16:0:16} "$(repeat 60 '\r\n')"
version override-no-line-end 01020000070000000000000000000000${zeros16:0:16} 'SMART %%i.%%i'

# --- patch_paths: progfiles, instdir, brindreg, program path, short form,
# alternate name, long name; NUL between the parts ------------------------
seed patch_paths main-exe-path '\0C:\\DIAG\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths main-exe-wins 'C:\\U.EXE D:\\A\\U.LOG\0C:\\DIAG\\MAIN.EXE\0C:\\U.EXE E:\\B\\U.LOG\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths uninstall-one-blank 'C:\\WINDOWS\\UNINST.EXE C:\\DIAG\\UNINST.LOG\0\0\0D:\\NEW\\TALVPTCH.EXE\0C:\\DIAG'
seed patch_paths uninstall-no-blank 'C:\\DIAG\\UNINST.EXE\0\0\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths uninstall-two-blanks 'C:\\WINDOWS\\UNINST.EXE -a C:\\DIAG\\X.LOG\0\0\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths trailing-backslash '\0C:\\DIAG\\\0\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths second-uninstall-value '\0\0C:\\DIAG\\UNINST.EXE\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths no-backslash 'UNINST.EXE\0MAIN.EXE\0X\0TALVPTCH.EXE'
seed patch_paths percent-in-directory '\0C:\\100%%\\DIAG\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE\0C:\\100%%\\DIAG'
seed patch_paths percent-in-program-folder '\0C:\\DIAG\\MAIN.EXE\0\0D:\\50%%OFF\\TALVPTCH.EXE'
seed patch_paths quote-in-program-folder '\0C:\\DIAG\\MAIN.EXE\0\0D:\\N"EW\\TALVPTCH.EXE\0C:\\DIAG'
seed patch_paths quote-in-short-form '\0C:\\DIAG\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE\0C:\\DI"AG'
seed patch_paths tab-in-short-form '\0C:\\DIAG\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE\0C:\\DI\tAG'
# 127 characters without a terminator, 127 with one (128 bytes of data),
# 128 without one (no room for it) and 128 with one (129 bytes, too long).
seed patch_paths value-127-unterminated "\\0C:\\\\$(repeat 11 'abcdefghij')abcdefgh\\\\M.EXE"
seed patch_paths value-127-terminated "C:\\\\$(repeat 11 'abcdefghij')abcdefgh\\\\M.EXE\\0\\0\\0D:\\\\TALVPTCH.EXE"
seed patch_paths value-128-unterminated "\\0C:\\\\$(repeat 11 'abcdefghij')abcdefghi\\\\M.EXE"
seed patch_paths value-128-terminated "C:\\\\$(repeat 11 'abcdefghij')abcdefghi\\\\M.EXE\\0\\0\\0D:\\\\TALVPTCH.EXE"
# The longest paths of the commands: a program folder of 127 characters and
# a short form of 259.
seed patch_paths longest-paths "\\0C:\\\\DIAG\\\\MAIN.EXE\\0\\0D:\\\\$(repeat 12 'abcdefghij')abc\\\\TALVPTCH.EXE\\0C:\\\\$(repeat 25 'abcdefghij')123456"
seed patch_paths fallback-alternate-name '\0C:\\Diagnostics Suite\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE\0\0DIAGNO~1\0Diagnostics Suite'
seed patch_paths fallback-long-name '\0C:\\DIAG\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE\0\0\0DIAG'
seed patch_paths root-folder '\0C:\\MAIN.EXE\0\0\\TALVPTCH.EXE'
# Installation directories the patch refuses: not absolute, or the
# program's own folder spelled another way; and a UNC one it takes.
seed patch_paths relative-directory '\0inst\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths drive-relative-directory '\0C:inst\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths rooted-directory '\0\\inst\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths unc-directory '\0\\\\server\\share\\DIAG\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE'
seed patch_paths own-folder '\0d:\\new\\MAIN.EXE\0\0D:\\NEW\\TALVPTCH.EXE\0D:\\NEW\\'

# --- drive_set: a drive-set file; after a NUL, a raw request block ------
seed drive_set nt-sample "$(sed 's/\\/\\\\/g; s/%/%%/g' ../../examples/machines/nt-sample.ini)"
seed drive_set 9x-sample "$(sed 's/\\/\\\\/g; s/%/%%/g' ../../examples/machines/9x-sample.ini)"
seed drive_set empty ''
seed drive_set nt-one-attribute '[PhysicalDrive0]\r\nAttr0=5 3 100 100 36\r\nStatus=0xF4 0x2C\r\n'
seed drive_set nt-modes '[Machine]\nFamily=nt\n[PhysicalDrive0]\nReadData=error\nReadThresholds=FAIL\nReturnStatus=Error ; comment\n[PhysicalDrive1]\nOpen=0\n'
seed drive_set 9x-positions '\xef\xbb\xbf[Machine]\r\nFamily=9X ; Windows 98\r\n[smartvsd]\r\nIDEDeviceMap=0x25\r\nCapabilities=7\r\n[Position0]\r\nAttr1=9 2 98 98 0\r\n[Position2]\r\nReadData=fail\r\n'
seed drive_set bad-values '[PhysicalDrive0]\nVersion=0x100\nRevision=-1\nAttr1=1 2 3 4\nAttr2=1 2 3 4 5 6\nStatus=0x4F\nCapabilities=0x\nIDEDeviceMap=256\nGetVersion=0\n'
seed drive_set data-sector-hex "[PhysicalDrive0]\\nDataSector=0000$(repeat 30 '050300646400000000000000')$(repeat 30 '0000000000')\\nThresholdSector=0000$(repeat 30 '052400000000000000000000')$(repeat 30 '0000000000')\\n"
seed drive_set raw-request '[PhysicalDrive0]\n\0\x00\x02\x00\x00\xd0\x00\x00\x4f\xc2\x00\xb0\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
seed drive_set raw-request-9x-slave '[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x0F\n\0\x00\x00\x00\x00\xda\x00\x00\x4f\xc2\xb0\xb0\x00\x03'
seed drive_set device-name-value '[PhysicalDrive0]\n\0\\\\.\\PhysicalDrive0012'
seed drive_set flag-words-and-raw '[PhysicalDrive0]\nAttr0=1 0x100B 100 100 6 0x00000A3F01C2\nAttr1=5 0xFAFD 100 100 36\nAttr2=9 0xFFFF 92 92 0 0xFFFFFFFFFFFF\nAttr3=194 0x0100 36 45 0 0x001200000024\n'
seed drive_set attr-value-flag-word '[PhysicalDrive0]\n\0005 0xFAFD 100 100 36 7080'
seed drive_set attr-value-out-of-range '[PhysicalDrive0]\n\0005 0x10000 256 100 36 0x1000000000000'
seed drive_set bad-lines-nt '[Machine]\nFamily=OS2\nColour=red\n[PhysicalDrive0]\nVersion=abc\nVersion=2\nReadData=maybe\nAttr0=5 0x10000 100 100 36\nAttr30=1 1 1 1 1\nDataSector=00ff\nno equals sign\n[smartvsd]\nReadData=x\n[physicaldrive0]\nOpen=0\n'
seed drive_set sections-not-read-or-reached '[PhysicalDrive0]\nOpen=0\n[PhysicalDrive2]\nVersion=x\n[PhysicalDrive01]\n[PhysicalDrve1]\n[]\n[Position0]\nVersion=x\nAttr0=5 0x33 100 1'
seed drive_set read-data-again "[Machine]\\r\\nFamily=9x\\r\\n[smartvsd]\\r\\nIDEDeviceMap=0x05\\r\\n[Position0]\\r\\nReadData=errordata\\r\\nDataSector=$(repeat 128 '00FF11EE')\\r\\nReadDataAgain=ok\\r\\nDataSectorAgain=$(repeat 128 '12345678')\\r\\nReturnStatus=ERRORDATA\\r\\n[Position2]\\r\\nReadDataAgain=fail\\r\\nDataSectorAgain=00\\r\\n"
seed drive_set blanks-ending-the-text '[PhysicalDrive0]\nVersion=2\n \t '
seed drive_set bad-lines-9x '[Machine]\nFamily=9x\n[smartvsd]\nIDEDeviceMap=0x09\nReadData=fail\nAttr0=1 1 1 1 1\n[Position0]\nVersion=2\nStatus=0x4F\n[Position3]\nAttr29=5 0x33 100 100 256\n[Position4]\nVersion=x\n[PhysicalDrive0]\nVersion=x\n'

# --- override_table: the answer table of the test override library -----
seed override_table entries '; a comment\r\n3209=Replacement text\r\n3001=\r\n3050!7=scribble\r\n'
seed override_table escapes '3000=a\\tb\\r\\n\\\\c\\q\\\n3051=  SMART %%i.%%i\\r\\n'
seed override_table large-ids '99999999999=too large\n4294967295=max\n4294967296=over\n'
seed override_table bad-results '3000!=x\n3000!4294967296=y\n3000!5\n3000\n=3000\n'
seed override_table long-text "3000=$(repeat 30 'abcdefghij')"
seed override_table trailing-backslash '3000=end\\'
seed override_table cr-lines '\r\r3001=first\r3001=second\n\n'

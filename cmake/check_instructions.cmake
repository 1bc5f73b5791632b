# check_instructions.cmake - fails unless a shipped program runs on the
# PCs of its era, a 486 or a Pentium (Windows 95 needs a 386, 98 and NT 4.0
# a 486): it disassembles the program's code (OBJDUMP -d) and names the
# address and the instruction of every one that a 486 lacks:
#  - the Pentium Pro's conditional moves and compares (cmov*, fcmov*,
#    fcomi, fcomip, fucomi, fucomip) and its long NOP (nopl, nopw: 0f 1f);
#  - cmpxchg8b, rdtsc, rdpmc, cpuid, sysenter, syscall;
#  - any MMX or SSE register (%mm, %xmm, %ymm, %zmm), and the MMX, SSE and
#    later instructions that name none (emms, the fences, prefetches,
#    clflush, fxsave, fxrstor, ldmxcsr, stmxcsr, movnti, fisttp, popcnt,
#    lzcnt, movbe, crc32; not tzcnt, which an older CPU runs as the bsf it
#    is written over, with the same result for the compiler's uses).
# Wine runs the programs on the host's CPU, so only this check, not a run,
# shows such an instruction. It also fails when the program has a static
# constructor: the programs' start-up runs none (startup/console_start.c,
# module/entry/winmain.cpp). DEBUG_FILE, the program's .DBG, gives the
# symbols of the linker's constructor list (__CTOR_LIST__, a -1, the
# constructors, a 0, then __DTOR_LIST__).
#   cmake -DOBJDUMP=<objdump> -DNM=<nm> -DFILE=<exe> -DDEBUG_FILE=<dbg>
#         -P check_instructions.cmake
cmake_minimum_required(VERSION 3.21)

foreach(file "${FILE}" "${DEBUG_FILE}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} does not exist (not built yet?)")
  endif()
endforeach()

execute_process(COMMAND "${OBJDUMP}" -d --no-show-raw-insn "${FILE}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -d ${FILE} failed: ${rc}")
endif()

set(prefixes "((lock|rep[a-z]*|data16|addr16|[c-gs]s) +)*")
set(mnemonics "cmov[a-z]*|fcmov[a-z]*|fcomip?|fucomip?|nop[lw]|cmpxchg8b|rdtsc|rdpmc|cpuid"
  "|sysenter|syscall|emms|femms|[slm]fence|prefetch[a-z0-9]*|clflush|fxsave|fxrstor"
  "|ldmxcsr|stmxcsr|movnti|fisttp[a-z]*|popcnt|lzcnt|movbe|crc32[a-z]*")
string(JOIN "" mnemonics ${mnemonics})

# Instruction lines: "  401291:\tcmove  %ebx,%ecx"; a long instruction's
# further lines of bytes are not printed without the raw bytes.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(faults "")
set(instructions 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *([0-9a-f]+):\t(.+)$")
    continue()
  endif()
  set(address "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "[ \t]+" " " instruction "${CMAKE_MATCH_2}")
  string(STRIP "${instruction}" instruction)
  math(EXPR instructions "${instructions} + 1")
  if(instruction MATCHES "^${prefixes}(${mnemonics})( |$)"
     OR instruction MATCHES "%[xyz]?mm[0-9]")
    list(APPEND faults "0x${address}: ${instruction}, which a 486 lacks")
  endif()
endforeach()

if(instructions EQUAL 0)
  list(APPEND faults "no instruction found (has the objdump output changed?)")
endif()

# The constructor list: its two bounds are 8 bytes apart when it is empty.
execute_process(COMMAND "${NM}" "${DEBUG_FILE}" OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} ${DEBUG_FILE} failed: ${rc}")
endif()
set(bounds "")
foreach(symbol __CTOR_LIST__ __DTOR_LIST__)
  if(symbols MATCHES "(^|\n)([0-9a-f]+) [A-Za-z] ${symbol}\n")
    list(APPEND bounds "${CMAKE_MATCH_2}")
  else()
    list(APPEND faults "${DEBUG_FILE} names no ${symbol}")
  endif()
endforeach()
list(LENGTH bounds found)
if(found EQUAL 2)
  list(GET bounds 0 first)
  list(GET bounds 1 last)
  math(EXPR constructors "(0x${last} - 0x${first} - 8) / 4")
  if(NOT constructors EQUAL 0)
    list(APPEND faults "${constructors} static constructor(s) at 0x${first}, which no start-up runs (a global or a static member with a constructor or destructor)")
  endif()
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${FILE} is not shown to run on a 486:\n  ${text}")
endif()
message(STATUS "${FILE}: ${instructions} instructions, none that a 486 lacks;"
  " no static constructor")

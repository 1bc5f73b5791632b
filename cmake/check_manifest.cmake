# check_manifest.cmake - fails unless a built program carries the one
# application manifest Windows reads (resource type 24, id 1), read back
# from the file with Debian's tools: wrestool (icoutils) extracts it and
# xmllint (libxml2-utils) reads it strictly. The manifest must be
# well-formed XML with well-formed namespaces, in UTF-8, and say: the
# program's assembly identity, its execution level (without UI access), the
# Windows versions it was made for (Vista to 11, in this order), no DPI
# awareness, and no element with one namespace in scope under two prefixes.
#   cmake -DWRESTOOL=<wrestool> -DXMLLINT=<xmllint> -DFILE=<exe>
#         -DNAME=<assembly name> -DVERSION=<a.b.c.d> -DLEVEL=<execution level>
#         -DWORK=<folder for the extracted manifest> -P check_manifest.cmake
cmake_minimum_required(VERSION 3.21)

if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} does not exist (not built yet?)")
endif()

# One manifest, the one a program's loader reads: wrestool prints one line
# per resource, "--type=24 --name=1 --language=0 [offset=... size=...]".
execute_process(COMMAND "${WRESTOOL}" -l -t 24 "${FILE}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE listing_error RESULT_VARIABLE rc)
string(STRIP "${listing}" listing)
if(NOT rc EQUAL 0 OR NOT listing_error STREQUAL "")
  message(FATAL_ERROR "${WRESTOOL} -l -t 24 ${FILE} failed (${rc}): ${listing_error}")
endif()
if(NOT listing MATCHES "^--type=24 --name=1 [^\n]*$")
  message(FATAL_ERROR "${FILE} must carry one manifest, resource 1 of type 24; it has:\n${listing}")
endif()

get_filename_component(program "${FILE}" NAME)
get_filename_component(folder "${FILE}" DIRECTORY)
get_filename_component(folder "${folder}" NAME)
set(manifest "${WORK}/${folder}-${program}.manifest.xml")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${WRESTOOL}" -x --raw -t 24 -n 1 "${FILE}"
  OUTPUT_FILE "${manifest}" ERROR_VARIABLE extract_error RESULT_VARIABLE rc)
file(SIZE "${manifest}" size)
if(NOT rc EQUAL 0 OR size EQUAL 0)
  message(FATAL_ERROR "${WRESTOOL} could not extract the manifest of ${FILE} (${rc}): ${extract_error}")
endif()

# Well-formed: xmllint refuses what is not well-formed with an error, and
# says of an unbound prefix or a bad namespace name only on its error
# output, so any word there fails the check. Without an XML declaration the
# document is read as UTF-8; with one, it must name UTF-8.
execute_process(COMMAND "${XMLLINT}" --nonet --debug "${manifest}"
  OUTPUT_VARIABLE tree ERROR_VARIABLE lint_error RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT lint_error STREQUAL "")
  file(READ "${manifest}" text)
  message(FATAL_ERROR "the manifest of ${FILE} is not well-formed XML:\n${lint_error}\n${text}")
endif()
if(tree MATCHES "\nencoding=([^\n]*)\n" AND NOT CMAKE_MATCH_1 STREQUAL "UTF-8")
  message(FATAL_ERROR "the manifest of ${FILE} is in ${CMAKE_MATCH_1}, not UTF-8")
endif()

set(faults "")

# xpath(<variable> <expression>): the value of an XPath expression that
# gives a string or a number, as xmllint prints it.
function(xpath out expression)
  execute_process(COMMAND "${XMLLINT}" --nonet --xpath "${expression}" "${manifest}"
    OUTPUT_VARIABLE value ERROR_VARIABLE error RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${XMLLINT} --xpath \"${expression}\" failed (${rc}): ${error}")
  endif()
  string(REGEX REPLACE "\n$" "" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# expect(<expression> <value> <what>): notes a fault unless the expression
# gives this value.
function(expect expression expected what)
  xpath(value "${expression}")
  if(NOT value STREQUAL expected)
    set(faults "${faults}\n  ${what}: \"${value}\", not \"${expected}\"" PARENT_SCOPE)
  endif()
endfunction()

# An element step: the child of this local name in this namespace.
set(asm_v1 "urn:schemas-microsoft-com:asm.v1")
set(asm_v3 "urn:schemas-microsoft-com:asm.v3")
set(compatibility_v1 "urn:schemas-microsoft-com:compatibility.v1")
function(step out namespace name)
  set(${out} "*[namespace-uri()='${namespace}' and local-name()='${name}']" PARENT_SCOPE)
endfunction()

step(assembly ${asm_v1} assembly)
expect("concat(namespace-uri(/*), ' ', local-name(/*))" "${asm_v1} assembly" "the root element")
expect("string(/${assembly}/@manifestVersion)" "1.0" "manifestVersion")

step(identity_step ${asm_v1} assemblyIdentity)
set(identity "/${assembly}/${identity_step}")
expect("count(${identity})" 1 "assemblyIdentity elements")
expect("string(${identity}/@type)" "win32" "the assembly's type")
expect("string(${identity}/@name)" "Brindmoor.${NAME}" "the assembly's name")
expect("string(${identity}/@version)" "${VERSION}" "the assembly's version")
expect("string(${identity}/@processorArchitecture)" "x86" "the assembly's processor")

# The rights: each element of the path once, in the asm.v3 namespace.
set(path "/${assembly}")
foreach(name trustInfo security requestedPrivileges requestedExecutionLevel)
  step(next ${asm_v3} ${name})
  set(path "${path}/${next}")
  expect("count(${path})" 1 "${name} elements in ${asm_v3}")
endforeach()
expect("string(${path}/@level)" "${LEVEL}" "the execution level")
expect("string(${path}/@uiAccess)" "false" "uiAccess")
expect("count(//*[local-name()='requestedExecutionLevel'])" 1
  "requestedExecutionLevel elements in any namespace")

# The Windows versions: every child of application is a supportedOS.
step(compatibility ${compatibility_v1} compatibility)
step(application ${compatibility_v1} application)
set(application "/${assembly}/${compatibility}/${application}")
expect("count(/${assembly}/${compatibility})" 1 "compatibility elements")
expect("count(${application})" 1 "application elements in compatibility")
set(systems
  "{e2011457-1546-43c5-a5fe-008deee3d3f0}"  # Windows Vista
  "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"  # Windows 7
  "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"  # Windows 8
  "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"  # Windows 8.1
  "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"  # Windows 10 and 11
)
list(LENGTH systems count)
expect("count(${application}/*)" ${count} "children of application")
set(index 0)
foreach(id IN LISTS systems)
  math(EXPR index "${index} + 1")
  set(child "${application}/*[${index}]")
  expect("concat(namespace-uri(${child}), ' ', local-name(${child}), ' ', ${child}/@Id)"
    "${compatibility_v1} supportedOS ${id}" "child ${index} of application")
endforeach()

# The list font is the stock bitmap font, which does not follow the DPI.
expect("count(//*[local-name()='dpiAware'])" 0 "dpiAware elements")
expect("count(//*[local-name()='dpiAwareness'])" 0 "dpiAwareness elements")

# No element has one namespace in scope twice (under two prefixes, or a
# prefix and the default): Windows XP SP2's manifest reader mishandles it.
# The namespaces are those xmllint prints as the document's namespace nodes,
# one ' xmlns[:prefix]="URI"' each.
xpath(declared "//namespace::*")
string(REGEX MATCHALL "=\"[^\"]*\"" uris "${declared}")
list(REMOVE_DUPLICATES uris)
foreach(uri IN LISTS uris)
  string(REGEX REPLACE "^=\"(.*)\"$" "\\1" uri "${uri}")
  expect("count(//*[count(namespace::*[. = '${uri}']) > 1])" 0
    "elements with ${uri} in scope twice")
endforeach()

if(faults)
  file(READ "${manifest}" text)
  message(FATAL_ERROR "the manifest of ${FILE} does not ask what it must:${faults}\n${text}")
endif()
message(STATUS "${FILE}: manifest 1 well-formed, ${NAME} ${VERSION}, ${LEVEL}, ${count} supportedOS")

# The patch kit a vendor hands out: one ZIP with TALVPTCH.EXE, every module
# file it copies (talvid*.*, here TALVIDRA.EXE), the read-me for the person
# who runs it (kit/README.TXT) and the capture program TALVCAPT.EXE, which
# support asks a customer to run; made by CPack. The patch installer copies
# only the talvid* files, so TALVCAPT.EXE stays in the kit's folder and is
# run from there. The debug files stay in bin/: the patch installer would
# copy them into the installation too.
#   cmake --build --preset default --target patch_kit
#     -> build/kit/TALVPTCH-<version>.zip
# The tests also make the same kit with the simulated-driver module in place
# of the real one (component simkit), so that a patched installation can be
# run on a sample machine.
set(PATCH_KIT_NAME TALVPTCH-${PROJECT_VERSION})
set(PATCH_KIT_ZIP ${CMAKE_BINARY_DIR}/kit/${PATCH_KIT_NAME}.zip)
set(PATCH_KIT_SIM_ZIP ${CMAKE_BINARY_DIR}/kit/${PATCH_KIT_NAME}-simulated-driver.zip)

install(PROGRAMS ${CMAKE_BINARY_DIR}/bin/TALVPTCH.EXE ${CMAKE_BINARY_DIR}/bin/TALVIDRA.EXE
  ${CMAKE_BINARY_DIR}/bin/TALVCAPT.EXE DESTINATION . COMPONENT kit)
install(FILES ${CMAKE_SOURCE_DIR}/kit/README.TXT DESTINATION . COMPONENT kit)
install(PROGRAMS ${CMAKE_BINARY_DIR}/bin/TALVPTCH.EXE ${CMAKE_BINARY_DIR}/bin/sim/TALVIDRA.EXE
  ${CMAKE_BINARY_DIR}/bin/sim/TALVCAPT.EXE DESTINATION . COMPONENT simkit EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/kit/README.TXT DESTINATION . COMPONENT simkit EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME TALVPTCH)
set(CPACK_PACKAGE_VENDOR "Brindmoor")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/kit)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL kit)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_KIT_FILE_NAME ${PATCH_KIT_NAME})
set(CPACK_ARCHIVE_SIMKIT_FILE_NAME ${PATCH_KIT_NAME}-simulated-driver)
include(CPack)

# patch_kit_zip(<target> <zip> <component> <module program> <capture program>)
function(patch_kit_zip target zip component module capture)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
      -D CPACK_COMPONENTS_ALL=${component}
    DEPENDS ${CMAKE_BINARY_DIR}/bin/TALVPTCH.EXE ${module} ${capture}
      ${CMAKE_SOURCE_DIR}/kit/README.TXT
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Making the patch kit ${zip}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${zip})
  add_dependencies(${target} shipped_programs)
endfunction()

patch_kit_zip(patch_kit ${PATCH_KIT_ZIP} kit ${CMAKE_BINARY_DIR}/bin/TALVIDRA.EXE
  ${CMAKE_BINARY_DIR}/bin/TALVCAPT.EXE)
if(BUILD_TESTING)
  patch_kit_zip(patch_kit_sim ${PATCH_KIT_SIM_ZIP} simkit ${CMAKE_BINARY_DIR}/bin/sim/TALVIDRA.EXE
    ${CMAKE_BINARY_DIR}/bin/sim/TALVCAPT.EXE)
  # One CPack run at a time: both stage their files in kit/_CPack_Packages.
  add_dependencies(patch_kit_sim patch_kit)
endif()

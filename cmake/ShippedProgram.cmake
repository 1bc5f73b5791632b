# shipped_program(<target>) - what every program of ours gets at link time:
# a PE header that asks for Windows 4.0 (operating system and subsystem), so
# that the loaders of Windows 95 and NT 4.0 run it.
function(shipped_program target)
  target_link_options(${target} PRIVATE
    -Wl,--major-os-version,4,--minor-os-version,0
    -Wl,--major-subsystem-version,4,--minor-subsystem-version,0)
endfunction()

# wine_path(<out-var> <unix path>): the path as a Windows program under Wine
# sees it through the Z: drive, with backslashes.
function(wine_path out path)
  string(REPLACE "/" "\\" win "${path}")
  set(${out} "Z:${win}" PARENT_SCOPE)
endfunction()

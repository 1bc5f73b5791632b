# Makes LINK a symbolic link to /dev/full, a file on which every write fails
# for want of space: Save As meets a full disk there.
get_filename_component(folder "${LINK}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(REMOVE "${LINK}")
file(CREATE_LINK /dev/full "${LINK}" SYMBOLIC)

# Removes what an installation wrote: every file of its install_manifest.txt
# (MANIFEST), below the staging root DESTDIR when the environment names one
# (the manifest holds the paths without it), then the folders of our own
# that are left empty.
#   [DESTDIR=ROOT] cmake -DMANIFEST=build/install_manifest.txt -P packaging/uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (run make install first)")
endif()
file(STRINGS "${MANIFEST}" files)
set(folders)
foreach(file ${files})
  set(file "$ENV{DESTDIR}${file}")
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    file(REMOVE "${file}")
  endif()
  # The folders only we make: the program folder and its subfolders, our
  # fonts' folder and our documentation's.
  string(REGEX MATCH "^(.*/(lib/quell|share/fonts/quell|share/doc/quell))(/|$)" mine "${file}")
  if(mine)
    get_filename_component(folder "${file}" DIRECTORY)
    list(APPEND folders "${folder}" "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)  # the deepest first
foreach(folder ${folders})
  file(GLOB left "${folder}/*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()

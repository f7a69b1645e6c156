# Run by cpack once it has staged the package's files: adds to Depends the
# libraries the programs link, as dpkg-shlibdeps finds them. CPackDeb's own
# search would do the same, but it also gives the package maintainer scripts
# that run ldconfig for any shared object under /usr/lib, which the
# programs' private folder does not need.
set(elf_files)
file(GLOB staged "${CPACK_TEMPORARY_DIRECTORY}/usr/lib/quorvelbot-vindra/*")
foreach(file IN LISTS staged)
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND elf_files "${file}")
  endif()
endforeach()
if(NOT elf_files)
  message(FATAL_ERROR "LibraryDepends: no programs staged in ${CPACK_TEMPORARY_DIRECTORY}/usr/lib/quorvelbot-vindra")
endif()

# dpkg-shlibdeps reads a debian/control in its working folder
set(work "${CPACK_TOPLEVEL_DIRECTORY}/library-depends")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps -O ${elf_files} WORKING_DIRECTORY "${work}"
                OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT found MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "LibraryDepends: dpkg-shlibdeps failed: ${errors}")
endif()
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")

# Run by CPack once the package's files are staged: the .deb's library dependencies, from
# dpkg-shlibdeps over every ELF file but the ones in CPACK_TUNELOFT_SHLIBDEPS_SKIP. Those are
# modules loaded on demand whose libraries the package only recommends; CPack's own
# dpkg-shlibdeps run cannot leave a file out, so it is off and this one adds its result.
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)
set(root "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT IS_DIRECTORY "${root}")
    message(FATAL_ERROR "deb-shlibdeps: no staged files in '${root}'")
endif()

file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
set(binaries "")
set(skipped "")
foreach(path IN LISTS staged)
    if(IS_SYMLINK "${root}/${path}")
        continue()
    endif()
    file(READ "${root}/${path}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    get_filename_component(name "${path}" NAME)
    if(name IN_LIST CPACK_TUNELOFT_SHLIBDEPS_SKIP)
        list(APPEND skipped "${name}")
    else()
        list(APPEND binaries "./${path}")
    endif()
endforeach()
# A renamed module would otherwise bring its libraries back into Depends unnoticed.
foreach(name IN LISTS CPACK_TUNELOFT_SHLIBDEPS_SKIP)
    if(NOT name IN_LIST skipped)
        message(FATAL_ERROR "deb-shlibdeps: '${name}' is not among the staged files")
    endif()
endforeach()
if(binaries STREQUAL "")
    message(FATAL_ERROR "deb-shlibdeps: no ELF files staged")
endif()

# dpkg-shlibdeps wants a debian/control, and a DEBIAN folder to resolve $ORIGIN against.
file(WRITE "${root}/debian/control" "")
file(MAKE_DIRECTORY "${root}/DEBIAN")
set(private_dirs "")
foreach(dir IN LISTS CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
    list(APPEND private_dirs "-l${dir}")
endforeach()
execute_process(COMMAND dpkg-shlibdeps ${private_dirs} --ignore-missing-info -O ${binaries}
                WORKING_DIRECTORY "${root}"
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors
                RESULT_VARIABLE result
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${root}/debian" "${root}/DEBIAN")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "deb-shlibdeps: dpkg-shlibdeps failed (${result}):\n${errors}")
endif()
if(NOT output MATCHES "(^|\n)shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "deb-shlibdeps: dpkg-shlibdeps gave no dependencies:\n${output}\n${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_2}")
message(STATUS "deb-shlibdeps: ${CMAKE_MATCH_2}")

# Hardened binaries, as Debian builds its own: checked string and memory functions, a
# read-only relocation table bound at start, and position-independent executables. For every
# target of the project; the fuzz build's sanitizers bring their own checks.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT TUNELOFT_FUZZ)
    # Fortification needs the optimiser: not in Debug builds, where it would only warn.
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    add_compile_options(-fstack-protector-strong)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

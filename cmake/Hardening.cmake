# Debian's hardening flags (what dpkg-buildflags gives with hardening=+all), set here so that
# a build without dpkg-dev gets them too: a position-independent executable, stack protection,
# checked string and memory functions, and a relocation table that is read-only once loaded.
option(WEXO4_HARDEN "Build with the hardening flags of Debian's packages" ON)
if(WEXO4_HARDEN)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                        -Wformat -Werror=format-security)
    # The checked functions need an optimised build, and AddressSanitizer does their work itself.
    if(NOT WEXO4_SANITIZE)
        add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>
                            $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
    endif()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# Installs the program with its desktop integration and documentation, and describes the Debian
# package and the source tarball that cpack builds.

set(WEXO4_MAINTAINER "wexo4 developers <developers@wexo4.org>"
    CACHE STRING "Maintainer of the Debian package, as: name <address>")

# Bitmap icons for desktops that do not scale the SVG, committed so that a build needs no SVG
# renderer; the target wexo4_icons renders them again after a change to a drawing.
set(WEXO4_ICON_SIZES 16 22 24 32 48 64 128 256)
foreach(size IN LISTS WEXO4_ICON_SIZES)
    install(FILES data/icons/wexo4-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME wexo4.png)
endforeach()
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    add_custom_target(wexo4_icons
                      COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                              -DOUTPUT_DIR=${PROJECT_SOURCE_DIR}/data/icons "-DSIZES=${WEXO4_ICON_SIZES}"
                              -P ${PROJECT_SOURCE_DIR}/cmake/RenderIcons.cmake
                      VERBATIM)
endif()

# Debian wants the manual page and the change log compressed, without a name or time stamp in
# the header, so that the package builds the same bytes every time.
function(wexo4_gzip source output)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${output})
    add_custom_command(OUTPUT ${copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMAND gzip -9nf ${copy}
                       DEPENDS ${source} VERBATIM)
    add_custom_target(${output}_gz ALL DEPENDS ${copy}.gz)
endfunction()
wexo4_gzip(${PROJECT_SOURCE_DIR}/data/wexo4.1 wexo4.1)
wexo4_gzip(${PROJECT_SOURCE_DIR}/data/changelog changelog)

# The machine-readable copyright file carries the licence text of LICENSE, reflowed into a
# field: every line indented by one space, empty lines as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission" body_start)
string(SUBSTRING "${licence}" ${body_start} -1 licence_body)
string(STRIP "${licence_body}" licence_body)
string(REPLACE "\n\n" "\n.\n" licence_body "${licence_body}")
string(REPLACE "\n" "\n " WEXO4_LICENSE_BODY " ${licence_body}")
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

install(TARGETS wexo4 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/org.wexo4.wexo4.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/org.wexo4.wexo4.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/wexo4.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/wexo4.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz ${CMAKE_CURRENT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Only the Debian package carries the lintian override and strips the program the way Debian
# does, dropping the compiler's notes along with the symbols; a plain install leaves both out.
install(FILES data/wexo4.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME wexo4 COMPONENT debian EXCLUDE_FROM_ALL)
install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                  \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/wexo4
              COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT debian EXCLUDE_FROM_ALL)

# Without dpkg-shlibdeps (part of dpkg-dev) the package names each library the program links.
set(WEXO4_FALLBACK_DEPENDS
    "libc6 (>= 2.36), libgcc-s1 (>= 12), libstdc++6 (>= 12), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wexo4)
set(CPACK_PACKAGE_CONTACT "${WEXO4_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WEXO4_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The project's description is the synopsis; this is the long text under it.
set(CPACK_PACKAGE_DESCRIPTION "A small desktop tutor for practising long multiplication the way it is
written on paper: a three-digit number times a two-digit number, worked as
two partial products and their sum.

For each of the ten answer digits the learner first chooses the box that
should be done next, then types its digit. Every choice and every digit is
judged at once and scored; the score carries on from one exercise to the
next. Nothing is saved between runs.")
# The components by name rather than ALL: cpack then leaves alone the build's install_manifest.txt,
# by which a plain install is undone. Everything without a component of its own is Unspecified.
set(CPACK_INSTALL_CMAKE_PROJECTS ${PROJECT_BINARY_DIR} wexo4 Unspecified / ${PROJECT_BINARY_DIR} wexo4 debian /)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${WEXO4_FALLBACK_DEPENDS}")
endif()

# The source tarball is the tracked tree: no build folders, no git data, no editor files.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME wexo4-${PROJECT_VERSION})
# Build folders are matched at the top of the tree only, wherever the tree itself lies. Special
# characters go in brackets: cpack reads these patterns back through one more round of escapes.
string(REGEX REPLACE "([.+*?()^$|])" "[\\1]" source_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${source_pattern}/(build[^/]*|[.]cache)/" "/[.]git(/|$)"
                              "/compile_commands[.]json$" "[.]user$" "~$" "[.]swp$" "/__pycache__/")
include(CPack)

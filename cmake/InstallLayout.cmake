# Two install layouts, both always described:
#   portable  one program folder, the data beside the programs, as the build's bin/ folder;
#   system    bin/ and share/ under the prefix, one component per Debian package.
# PINSOLA_LAYOUT picks the layout a plain `cmake --install` lays out; `--component portable`,
# `--component pinsola` or `--component chromik` installs a part of either.
# Pinsola finds its data in the system layout by the literal paths bin/ and share/pinsola/.
set(PINSOLA_LAYOUT portable CACHE STRING "What 'cmake --install' lays out: portable or system")
set_property(CACHE PINSOLA_LAYOUT PROPERTY STRINGS portable system)
if(PINSOLA_LAYOUT STREQUAL "portable")
  set(pinsola_portable_scope "")
  set(pinsola_system_scope EXCLUDE_FROM_ALL)
elseif(PINSOLA_LAYOUT STREQUAL "system")
  set(pinsola_portable_scope EXCLUDE_FROM_ALL)
  set(pinsola_system_scope "")
else()
  message(FATAL_ERROR "PINSOLA_LAYOUT must be portable or system, not '${PINSOLA_LAYOUT}'")
endif()

# Targets whose output the system layout installs; the packages build only these.
function(pinsola_packaged)
  set_property(GLOBAL APPEND PROPERTY PINSOLA_PACKAGED_TARGETS ${ARGN})
endfunction()

# install() arguments for the portable program folder.
function(pinsola_install_portable)
  install(${ARGN} COMPONENT portable ${pinsola_portable_scope})
endfunction()

# install() arguments for the system layout, in the component of the named package.
function(pinsola_install_system package)
  install(${ARGN} COMPONENT ${package} ${pinsola_system_scope})
endfunction()

# A program of the named package: beside its data in the portable folder, in bin/ otherwise.
function(pinsola_install_program target package)
  pinsola_install_portable(TARGETS ${target} RUNTIME DESTINATION .)
  pinsola_install_system(${package} TARGETS ${target} RUNTIME DESTINATION bin)
  pinsola_packaged(${target})
endfunction()

# Compresses input into output at build time, as Debian wants manual pages and changelogs. The
# header carries no name or time stamp, so every build makes the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(pinsola_gzip input output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${GZIP_PROGRAM} -9nc ${input} > ${output}
    DEPENDS ${input}
    VERBATIM)
endfunction()

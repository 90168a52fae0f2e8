# qirazo_clean_suites(<out> <os-release file> <suites...>): the Debian suites
# the clean-system test installs the package built here into: of those
# named, the release this machine runs (read from the os-release file) and
# newer ones. The package depends on this release's libraries (Qt,
# libstdc++) at their versions here, which an older release does not have,
# so apt could not install it there: an older release named is passed over,
# with a message saying so and why. On a machine that is not a Debian release
# known here, every suite named is kept (and that is said too). Suites not
# known here ("sid", "unstable") count as newest.

include_guard(GLOBAL)

# Debian's releases, oldest first.
set(QIRAZO_DEBIAN_RELEASES buster bullseye bookworm trixie forky duke)
set(QIRAZO_DEBIAN_NUMBERS 10 11 12 13 14 15)

function(qirazo_clean_suites out os_release)
  set(suites ${ARGN})
  set(release "")
  if(EXISTS "${os_release}")
    file(STRINGS "${os_release}" id REGEX "^ID=")
    file(STRINGS "${os_release}" codename REGEX "^VERSION_CODENAME=")
    string(REGEX REPLACE "^ID=\"?([^\"]*)\"?$" "\\1" id "${id}")
    string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" codename "${codename}")
    if(id STREQUAL "debian")
      set(release "${codename}")
    endif()
  endif()
  list(FIND QIRAZO_DEBIAN_RELEASES "${release}" built)
  if(built EQUAL -1)
    if(suites)
      message(STATUS "Clean-system install: this machine is no Debian release known here; "
                     "installing into every suite named: ${suites}")
    endif()
    set(${out} ${suites} PARENT_SCOPE)
    return()
  endif()
  list(GET QIRAZO_DEBIAN_NUMBERS ${built} built_number)
  set(kept)
  foreach(suite IN LISTS suites)
    list(FIND QIRAZO_DEBIAN_RELEASES "${suite}" index)
    if(index GREATER -1 AND index LESS built)
      list(GET QIRAZO_DEBIAN_NUMBERS ${index} number)
      message(STATUS "Clean-system install: ${suite} (Debian ${number}) passed over: the "
                     "package built here, on Debian ${built_number} (${release}), needs its "
                     "libraries (Qt, libstdc++) at versions Debian ${number} does not have, so "
                     "apt cannot install it there")
    else()
      list(APPEND kept ${suite})
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

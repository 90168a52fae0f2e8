# Which Debian suites the clean-system test installs into, on a machine of
# each release (a made-up os-release file each), for the suites named.
# Usage: cmake -DSOURCE=<source dir> -DWORK=<scratch dir> -P clean_suites_test.cmake
include(${SOURCE}/cmake/QirazoCleanSuites.cmake)
file(MAKE_DIRECTORY ${WORK})

# machine's os-release lines | suites named | suites kept (lists with commas)
set(cases
  "ID=debian\nVERSION_CODENAME=bookworm|bookworm,trixie|bookworm,trixie"
  "ID=debian\nVERSION_CODENAME=trixie|bookworm,trixie|trixie"
  "ID=debian\nVERSION_CODENAME=trixie|bookworm|"
  "ID=debian\nVERSION_CODENAME=trixie|trixie,forky,sid|trixie,forky,sid"
  "ID=\"debian\"\nVERSION_CODENAME=\"forky\"|bullseye,bookworm,trixie,forky|forky"
  "ID=debian\nVERSION_CODENAME=bullseye|bookworm,trixie|bookworm,trixie"
  "ID=debian\nVERSION_CODENAME=trixie||"
  "ID=ubuntu\nVERSION_CODENAME=noble|bookworm,trixie|bookworm,trixie"
  "ID=debian|bookworm,trixie|bookworm,trixie"
  "|bookworm,trixie|bookworm,trixie")
set(failed 0)
set(n 0)
foreach(case IN LISTS cases)
  string(REGEX REPLACE "^([^|]*)\\|([^|]*)\\|([^|]*)$" "\\1" os "${case}")
  string(REGEX REPLACE "^([^|]*)\\|([^|]*)\\|([^|]*)$" "\\2" named "${case}")
  string(REGEX REPLACE "^([^|]*)\\|([^|]*)\\|([^|]*)$" "\\3" want "${case}")
  string(REPLACE "," ";" named "${named}")
  string(REPLACE "," ";" want "${want}")
  math(EXPR n "${n} + 1")
  file(WRITE ${WORK}/os-release-${n} "${os}\n")
  qirazo_clean_suites(got ${WORK}/os-release-${n} ${named})
  if(NOT "${got}" STREQUAL "${want}")
    message("FAIL: machine '${os}', named '${named}': kept '${got}', not '${want}'")
    set(failed 1)
  endif()
endforeach()
# No os-release file at all: every suite named.
qirazo_clean_suites(got ${WORK}/none bookworm trixie)
if(NOT "${got}" STREQUAL "bookworm;trixie")
  message("FAIL: no os-release: kept '${got}'")
  set(failed 1)
endif()
if(failed)
  message(FATAL_ERROR "the clean-system suites are chosen wrongly")
endif()
message("clean-system suites chosen as they should be in ${n} cases")

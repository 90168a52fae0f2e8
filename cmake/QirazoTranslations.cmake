# qirazo_add_translations: compiles a target's .ts files (Qt Linguist's
# format, kept in the tree) into .qm catalogues with lrelease and compiles
# those into the target as a resource under :/i18n/<name>_<lang>.qm.
#
#   qirazo_add_translations(<target> NAME <name> TS_FILES <files...>
#                           [SOURCES <dirs or files lupdate reads>])
#
# lrelease and lupdate come from Debian's qt6-l10n-tools. Qt's own
# qt_add_translations needs the LinguistTools CMake package, which Debian 12
# ships only with qt6-tools-dev (Designer's and Assistant's libraries with
# it), and whose arguments changed in Qt 6.7; the two commands it runs are all
# that is needed here, and both releases have them in Qt's bin folder.
#
# SOURCES gives the <name>_update_ts target: it runs lupdate over them and
# writes new and changed texts into the .ts files, to be translated there.
# The test translations_<name> checks that no text is left untranslated.

include_guard(GLOBAL)

foreach(tool lrelease lupdate)
  string(TOUPPER ${tool} var)
  # Cross-built (for Windows), the tools are the host's Qt's.
  find_program(QIRAZO_${var} NAMES ${tool}
               HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
                     ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}
                     ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/lib/qt6/libexec
               NO_DEFAULT_PATH)
  find_program(QIRAZO_${var} NAMES ${tool}6 ${tool}-qt6)
  if(NOT QIRAZO_${var})
    message(FATAL_ERROR "Qt 6's ${tool} is needed for the translations "
                        "(Debian: apt-get install qt6-l10n-tools)")
  endif()
endforeach()

function(qirazo_add_translations target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME" "TS_FILES;SOURCES")
  set(qm_files)
  foreach(ts IN LISTS arg_TS_FILES)
    get_filename_component(ts "${ts}" ABSOLUTE)
    get_filename_component(base "${ts}" NAME_WE)
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/i18n/${base}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND ${QIRAZO_LRELEASE} -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}" VERBATIM)
    list(APPEND qm_files "${qm}")
  endforeach()
  # Stored as they are: a catalogue is a few kilobytes, read once.
  qt_add_resources(${target} "${arg_NAME}_translations"
    PREFIX "/i18n" BASE "${CMAKE_CURRENT_BINARY_DIR}/i18n"
    OPTIONS --no-compress
    FILES ${qm_files})

  if(arg_SOURCES)
    set(commands)
    foreach(ts IN LISTS arg_TS_FILES)
      # <name>_<lang>.ts
      string(REGEX REPLACE ".*_([a-z]+)\\.ts$" "\\1" lang "${ts}")
      # Includes name their layer ("voice/voicewindow.h"): without the
      # headers lupdate does not know a class's namespace, the context the
      # program looks its texts up in.
      list(APPEND commands COMMAND ${QIRAZO_LUPDATE} -silent -locations none -no-obsolete
           -source-language en -target-language ${lang} -I ${PROJECT_SOURCE_DIR}/src
           ${arg_SOURCES} -ts ${ts})
    endforeach()
    add_custom_target(${arg_NAME}_update_ts ${commands}
      WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" VERBATIM
      COMMENT "Writing the texts of ${arg_NAME} into its .ts files")
  endif()
endfunction()

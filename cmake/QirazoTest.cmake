# qirazo_add_test: the one way a test is declared, whatever runs it.
#
#   qirazo_add_test(NAME <name>
#                   [SOURCES <files...> [LINK <targets...>] [GTEST_DISCOVER]]
#                   [COMMAND <program> [<args...>]]
#                   LABELS <labels...>
#                   [OFFSCREEN] [ENVIRONMENT <VAR=value...>]
#                   [PROPERTIES <property> <value> ...])
#
# SOURCES builds an executable called <name> that links LINK and runs as the
# test unless COMMAND says otherwise. GTEST_DISCOVER lists its GoogleTest
# cases as tests of their own, named <name>.<Suite>.<Case>, at test time.
# COMMAND alone runs a program or a script (shell scripts through bash); it
# may name an executable another call built. Every test carries at least one
# label, so that `ctest -L <label>` selects it: core, widgets, sound,
# resources, e2e, install, plus known_fault for tests that scripts/test.sh
# leaves out. OFFSCREEN runs it on Qt's offscreen platform, so that widget
# tests need no display; ENVIRONMENT adds variables. PROPERTIES are set on the
# test (or on each discovered case) as set_tests_properties takes them.

include_guard(GLOBAL)
include(GoogleTest)

function(qirazo_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "GTEST_DISCOVER;OFFSCREEN" "NAME"
                        "SOURCES;LINK;COMMAND;LABELS;ENVIRONMENT;PROPERTIES")
  if(NOT arg_NAME OR NOT arg_LABELS)
    message(FATAL_ERROR "qirazo_add_test: NAME and LABELS are required")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qirazo_add_test(${arg_NAME}): unknown ${arg_UNPARSED_ARGUMENTS}")
  endif()

  set(environment ${arg_ENVIRONMENT})
  if(arg_OFFSCREEN)
    list(PREPEND environment "QT_QPA_PLATFORM=offscreen")
  endif()

  if(arg_SOURCES)
    add_executable(${arg_NAME} ${arg_SOURCES})
    target_link_libraries(${arg_NAME} PRIVATE ${arg_LINK} qirazo_flags)
  endif()

  if(arg_GTEST_DISCOVER)
    # Each discovered case takes one value a property: one label, one
    # variable, as gtest_discover_tests passes them on.
    set(case_properties LABELS "${arg_LABELS}" ${arg_PROPERTIES})
    if(environment)
      list(APPEND case_properties ENVIRONMENT "${environment}")
    endif()
    gtest_discover_tests(${arg_NAME} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${arg_NAME}."
                         PROPERTIES ${case_properties})
    return()
  endif()

  set(command ${arg_COMMAND})
  if(NOT command)
    set(command ${arg_NAME})
  endif()
  list(GET command 0 program)
  if(program MATCHES "\\.sh$")
    list(PREPEND command bash)
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${command})
  set_tests_properties(${arg_NAME} PROPERTIES LABELS "${arg_LABELS}" ${arg_PROPERTIES})
  if(environment)
    set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

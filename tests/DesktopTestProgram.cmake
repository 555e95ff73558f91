# The programs of the desktop's tests (app, gui, print): every .cpp file of the
# folder that includes this, the tests' folder for the shared test headers, the
# warnings as errors, and where the tests write their output and find the
# hostile templates. ORDOVELL_WEB_TEST_ENVIRONMENT is what the tests that show
# pages need to run headless.
set(ORDOVELL_WEB_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu")

function(ordovell_desktop_test_program target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${target} PRIVATE ${ORDOVELL_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    ORDOVELL_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output"
    ORDOVELL_HOSTILE_DIR="${CMAKE_SOURCE_DIR}/tests/gui/hostile")
endfunction()

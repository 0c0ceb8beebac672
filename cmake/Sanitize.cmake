# ZERKON_SANITIZE=ON builds every target of this tree (program, libraries,
# tests, benchmarks) with AddressSanitizer and UndefinedBehaviorSanitizer.
# Every undefined-behaviour report is fatal (-fno-sanitize-recover), so a
# test run stops at the first fault instead of printing and going on.
# scripts/test.sh runs the suite once this way in build-asan/.
option(ZERKON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ZERKON_SANITIZE)
  set(_zerkon_sanitize_flags
      -fsanitize=address,undefined
      -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${_zerkon_sanitize_flags})
  add_link_options(-fsanitize=address,undefined)
  # The run-time options the tests run under; tests/CMakeLists.txt passes
  # them to every test. The Qt allocations that the leak checker reports are
  # named in tests/lsan.supp; matching them needs whole allocation stacks,
  # and Qt's libraries have no frame pointers, hence the slow unwinder
  # (kept to ten frames, which the suppressions need, for speed).
  set(ZERKON_SANITIZE_ENV
      "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=10:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endif()

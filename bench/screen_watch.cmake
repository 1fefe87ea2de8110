# Reads rectangles off the X screen until they show a reference: the start-up benchmark's eye.
find_package(X11 REQUIRED)
add_executable(bench_screen_watch ${CMAKE_CURRENT_LIST_DIR}/screen_watch_bench.cpp)
target_link_libraries(bench_screen_watch PRIVATE X11::X11)

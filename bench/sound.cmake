# The sound benchmark (included by bench/CMakeLists.txt): mixer processor time and the latency
# from Sound::Play to the device buffer. Run: build/sound_bench
add_executable(sound_bench ${CMAKE_CURRENT_LIST_DIR}/sound_bench.cpp)
target_link_libraries(sound_bench PRIVATE pikoro_sound pikoro_sound_fixtures)

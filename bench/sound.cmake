# The sound benchmark (included by bench/CMakeLists.txt): mixer processor time and the latency
# from Sound::Play to the device buffer. Run: build/sound_bench
if(NOT TARGET PkgConfig::VORBISENC)
  pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)
endif()
add_executable(sound_bench ${CMAKE_CURRENT_LIST_DIR}/sound_bench.cpp
                           ${CMAKE_SOURCE_DIR}/tests/sound/SoundFixtures.cpp)
target_include_directories(sound_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/sound)
target_link_libraries(sound_bench PRIVATE pikoro_sound PkgConfig::VORBISENC)

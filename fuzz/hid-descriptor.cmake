# The HID report descriptor parser's fuzz target (include() it from fuzz/CMakeLists.txt, after
# pikoro_add_fuzzer is defined); its seeds are in seeds/hid, its inputs at most 4096 bytes.
pikoro_add_fuzzer(fuzz_hid_descriptor SOURCES ${CMAKE_CURRENT_LIST_DIR}/HidDescriptorFuzz.cpp
                  LIBS pikoro_platform)

# Builds for 64-bit ARM (Debian's arm64):
#   cmake -S . -B build-aarch64-linux-gnu --toolchain cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(loancompare_triplet aarch64-linux-gnu)
set(loancompare_multiarch aarch64-linux-gnu)
set(loancompare_qemu qemu-aarch64)
set(loancompare_debian_arch arm64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

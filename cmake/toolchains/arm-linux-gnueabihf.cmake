# Builds for 32-bit ARM with hardware floating point (Debian's armhf):
#   cmake -S . -B build-arm-linux-gnueabihf --toolchain cmake/toolchains/arm-linux-gnueabihf.cmake
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(loancompare_triplet arm-linux-gnueabihf)
set(loancompare_multiarch arm-linux-gnueabihf)
set(loancompare_qemu qemu-arm)
set(loancompare_debian_arch armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

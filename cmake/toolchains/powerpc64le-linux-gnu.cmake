# Builds for little-endian 64-bit POWER (Debian's ppc64el):
#   cmake -S . -B build-powerpc64le-linux-gnu --toolchain cmake/toolchains/powerpc64le-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(loancompare_triplet powerpc64le-linux-gnu)
set(loancompare_multiarch powerpc64le-linux-gnu)
set(loancompare_qemu qemu-ppc64le)
set(loancompare_debian_arch ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

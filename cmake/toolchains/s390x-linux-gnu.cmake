# Builds for IBM Z (Debian's s390x):
#   cmake -S . -B build-s390x-linux-gnu --toolchain cmake/toolchains/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(loancompare_triplet s390x-linux-gnu)
set(loancompare_multiarch s390x-linux-gnu)
set(loancompare_qemu qemu-s390x)
set(loancompare_debian_arch s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

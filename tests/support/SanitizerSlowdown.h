#pragma once

// How many times slower the code runs under this build's sanitizer. A test's wait for work whose length follows the
// machine's speed (a large sync, a peer's answer to it) scales by it; the deadlines the code under test sets do not.
namespace zarrow::test {

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZARROW_TEST_TSAN 1
#elif __has_feature(address_sanitizer)
#define ZARROW_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) || defined(ZARROW_TEST_TSAN)
inline constexpr int SANITIZER_SLOWDOWN = 5;
#elif defined(__SANITIZE_ADDRESS__) || defined(ZARROW_TEST_ASAN)
inline constexpr int SANITIZER_SLOWDOWN = 2;
#else
inline constexpr int SANITIZER_SLOWDOWN = 1;
#endif
#undef ZARROW_TEST_TSAN
#undef ZARROW_TEST_ASAN

} // namespace zarrow::test

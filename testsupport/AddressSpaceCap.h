#pragma once

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

// Caps the process's address space at what it uses now and 2 GiB more while
// it lives (never above a lower limit already set), so that an allocation of
// tens of gigabytes fails at once instead of succeeding unbacked on a machine
// that overcommits: a test of a reader that a damaged file would make
// allocate without bound then fails the same way everywhere. Under the
// address sanitizer the size it starts from holds the sanitizer's reserved
// shadow already, so the cap leaves it its room.
class AddressSpaceCap
{
public:
    AddressSpaceCap()
    {
        long pages = 0;
        if (FILE *f = std::fopen("/proc/self/statm", "re")) {
            if (std::fscanf(f, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        m_set = pages > 0 && ::getrlimit(RLIMIT_AS, &m_old) == 0;
        if (m_set) {
            struct rlimit cap = m_old;
            cap.rlim_cur = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (rlim_t(2) << 30);
            if (m_old.rlim_cur != RLIM_INFINITY && cap.rlim_cur > m_old.rlim_cur)
                cap.rlim_cur = m_old.rlim_cur;
            m_set = ::setrlimit(RLIMIT_AS, &cap) == 0;
        }
    }
    ~AddressSpaceCap()
    {
        if (m_set)
            ::setrlimit(RLIMIT_AS, &m_old);
    }
    AddressSpaceCap(const AddressSpaceCap &) = delete;
    AddressSpaceCap &operator=(const AddressSpaceCap &) = delete;

    bool set() const { return m_set; }

private:
    struct rlimit m_old = {};
    bool m_set = false;
};

} // namespace testsupport

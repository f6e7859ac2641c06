/*
 * Tells whether the current user lacks the rights to open a device and, after a refusal, names the
 * user and the group that could help. The name lookups fall back to the decimal id when they find
 * no entry.
 */
#include "port_access.h"

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string groupName(gid_t gid)
{
    std::vector<char> buffer(4096);
    group entry{};
    group *found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::to_string(gid);
    return found->gr_name;
}

std::string userName(uid_t uid)
{
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::to_string(uid);
    return found->pw_name;
}

} // namespace

PortAccess portAccess(const char *path)
{
    // Starts as permitted, so a missing device (ENOENT) is not reported as a lack of rights.
    PortAccess access;
    // The real user, as the open itself is checked against: what access() asks.
    if (::access(path, R_OK | W_OK) == 0 || errno != EACCES)
        return access;
    access.permitted = false;
    access.user = userName(::getuid());
    struct stat info{};
    // Both bits must be set: mode 0660 fills in the group, 0640 leaves it empty.
    if (::stat(path, &info) == 0 && (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP))
        access.group = groupName(info.st_gid);
    return access;
}

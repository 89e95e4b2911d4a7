#include "chop/unit_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <climits>
#include <cstring>
#include <string>

#include "analysis/ac_tree.h"
#include "driver/ac_mem.h"

char* unit_file_path(const char* directory, const char* file_name) {
  if (directory == nullptr || *directory == '\0') return concat3("", "", file_name);
  const bool has_separator = directory[std::strlen(directory) - 1] == '/';
  return concat3(directory, has_separator ? "" : "/", file_name);
}

namespace {

// How often the path is looked at again when it changed between the look
// and the open: only another process changing it at that very instant, over
// and over, makes the open fail for it.
constexpr int open_attempts = 16;

// How many names are tried for a file beside a unit file's path before
// giving up: each is taken only when another file holds it already.
constexpr int name_attempts = 100;

// The letters and digits of the random part of a name beside a unit file.
constexpr char name_letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t random_letters = 6;

// Fills `letters` with random letters and digits; where the system gives
// no random bytes, the process and the clock still make names unlikely to
// repeat, and a name taken is only tried again.
void random_name_part(char* letters) {
  unsigned char bytes[random_letters];
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t mixed = (static_cast<uint64_t>(getpid()) << 32) ^ static_cast<uint64_t>(now.tv_nsec) ^
                     (static_cast<uint64_t>(now.tv_sec) << 20);
    for (unsigned char& byte : bytes) {
      mixed = mixed * 6364136223846793005u + 1442695040888963407u;
      byte = static_cast<unsigned char>(mixed >> 56);
    }
  }
  for (std::size_t i = 0; i < random_letters; ++i) letters[i] = name_letters[bytes[i] % (sizeof name_letters - 1)];
}

// Copies every extended attribute of `from` to `to`; false when one of
// them could not be read or given. A file system without them has none.
bool copy_extended_attributes(int from, int to) {
  const ssize_t listed = flistxattr(from, nullptr, 0);
  if (listed < 0) return errno == ENOTSUP;
  std::string names(static_cast<std::size_t>(listed), '\0');
  const ssize_t got = flistxattr(from, names.data(), names.size());
  // Changed since its size was asked: judged as not kept.
  if (got != listed) return false;
  bool all = true;
  std::string value;
  for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
    const char* name = names.c_str() + at;
    const ssize_t size = fgetxattr(from, name, nullptr, 0);
    if (size < 0) {
      all = false;
      continue;
    }
    value.resize(static_cast<std::size_t>(size));
    if (fgetxattr(from, name, value.data(), value.size()) != size ||
        fsetxattr(to, name, value.data(), value.size(), 0) != 0)
      all = false;
  }
  return all;
}

}  // namespace

int unit_file_open_existing(const char* path) {
  for (int attempt = 0; attempt < open_attempts; ++attempt) {
    struct stat status;
    if (lstat(path, &status) != 0) return -1;
    if (S_ISLNK(status.st_mode)) {
      errno = ENOENT;
      return -1;
    }
    if (!S_ISREG(status.st_mode)) {
      errno = EEXIST;
      return -1;
    }
    const int fd = open(path, O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // Gone, or turned into a link, since the look: looked at again.
    if (fd >= 0 || (errno != ENOENT && errno != ELOOP)) return fd;
  }
  errno = EEXIST;
  return -1;
}

namespace {

// Makes something at a name beside `path`, in its directory: "mirelchop-"
// and six random letters and digits, drawn again while `make(name)` fails
// with EEXIST (the name is taken). Returns what `make` returned, 0 or more
// on success, with the name (from ac_alloc) in `name`; -1 with errno set
// and `name` null otherwise.
template <typename Make>
int make_beside(const char* path, char*& name, Make make) {
  const char* slash = std::strrchr(path, '/');
  const std::size_t directory = slash == nullptr ? 0 : static_cast<std::size_t>(slash + 1 - path);
  static constexpr char prefix[] = "mirelchop-";
  const std::size_t length = directory + sizeof prefix - 1 + random_letters;
  name = static_cast<char*>(ac_alloc(length + 1));
  std::memcpy(name, path, directory);
  std::memcpy(name + directory, prefix, sizeof prefix - 1);
  name[length] = '\0';
  for (int attempt = 0; attempt < name_attempts; ++attempt) {
    random_name_part(name + length - random_letters);
    const int made = make(name);
    if (made >= 0) return made;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  ac_free(name);
  name = nullptr;
  errno = error;
  return -1;
}

// The path through which a file open as `fd` can be linked to a name.
struct DescriptorPath {
  char text[32];
};
DescriptorPath descriptor_path(int fd) {
  static constexpr char prefix[] = "/proc/self/fd/";
  DescriptorPath path;
  char digits[12];
  std::size_t count = 0;
  for (unsigned value = static_cast<unsigned>(fd); count == 0 || value != 0; value /= 10)
    digits[count++] = static_cast<char>('0' + value % 10);
  std::memcpy(path.text, prefix, sizeof prefix - 1);
  for (std::size_t i = 0; i < count; ++i) path.text[sizeof prefix - 1 + i] = digits[count - 1 - i];
  path.text[sizeof prefix - 1 + count] = '\0';
  return path;
}

// Links the file open as `fd` to `name`: by the descriptor itself where
// the kernel lets this process (it made the file), else through /proc.
int link_descriptor(int fd, const DescriptorPath& file, const char* name) {
  if (linkat(fd, "", AT_FDCWD, name, AT_EMPTY_PATH) == 0) return 0;
  if (errno != ENOENT && errno != EPERM) return -1;
  return linkat(AT_FDCWD, file.text, AT_FDCWD, name, AT_SYMLINK_FOLLOW);
}

}  // namespace

int unit_file_create_beside(const char* path, char*& name) {
  return make_beside(path, name, [](const char* beside) {
    return open(beside, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  });
}

bool unit_file_can_name_unnamed() { return access("/proc/self/fd", X_OK) == 0; }

int unit_file_create_unnamed(const char* path) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) return open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  const std::size_t length = static_cast<std::size_t>(slash + 1 - path);
  char directory[PATH_MAX];
  if (length >= sizeof directory) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(directory, path, length);
  directory[length] = '\0';
  return open(directory, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

int unit_file_name_unnamed(int fd, const char* path, bool exclusive) {
  const DescriptorPath file = descriptor_path(fd);
  if (link_descriptor(fd, file, path) == 0) return 0;
  if (errno != EEXIST || exclusive) return -1;
  // Something appeared at the path since it was found free: the file is
  // named beside it first, then renamed over it.
  char* name = nullptr;
  if (make_beside(path, name, [fd, &file](const char* beside) { return link_descriptor(fd, file, beside); }) < 0)
    return -1;
  const int result = rename(name, path);
  const int error = errno;
  if (result != 0) unlink(name);
  ac_free(name);
  errno = error;
  return result;
}

bool unit_file_take_attributes(int fd, int former_fd, const struct stat& former) {
  // The owner first: a change of owner clears the set-user and set-group bits.
  const bool owned = fchown(fd, former.st_uid, former.st_gid) == 0;
  const bool moded = fchmod(fd, former.st_mode & 07777) == 0;
  // After the permissions: an access control list sets some of them again.
  const bool attributed = copy_extended_attributes(former_fd, fd);
  return owned && moded && attributed;
}

bool unit_file_owner_can_be_kept(const struct stat& status) {
  return geteuid() == 0 ||
         (status.st_uid == geteuid() && (status.st_gid == getegid() || group_member(status.st_gid) != 0));
}

int unit_file_put_in_place(const char* name, const char* path, bool exclusive) {
  if (!exclusive) return rename(name, path);
  if (renameat2(AT_FDCWD, name, AT_FDCWD, path, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system that cannot rename without replacing: a second name
  // fails as well when one stands there, then the first goes.
  if (link(name, path) == 0) return unlink(name) == 0 || errno == ENOENT ? 0 : -1;
  if (errno == EEXIST || (errno != EPERM && errno != ENOTSUP)) return -1;
  // Nor hard links: only a file that appears at that very instant is replaced.
  struct stat status;
  if (lstat(path, &status) == 0) {
    errno = EEXIST;
    return -1;
  }
  return rename(name, path);
}

void unit_file_remove_own(const char* path, const struct stat& opened) {
  struct stat named;
  if (lstat(path, &named) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) unlink(path);
}

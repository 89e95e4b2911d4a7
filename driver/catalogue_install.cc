#include "driver/catalogue_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>
#include <limits>

#include "driver/ac_mem.h"
#include "driver/catalogue_check.h"
#include "driver/messages.h"

namespace {

// A readable regular file at `path`, as the translator's own search asks.
bool is_readable_file(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

// The path of the catalogue the translator would load, or empty.
std::string find_catalogue(const std::string& directory, std::string name) {
  const std::string prefix = directory.empty() || directory.back() == '/' ? directory : directory + '/';
  for (;;) {
    if (is_readable_file(prefix + name + ".qm")) return prefix + name + ".qm";
    if (is_readable_file(prefix + name)) return prefix + name;
    const std::size_t cut = name.find_last_of("_.");
    if (cut == std::string::npos || cut == 0) return std::string();
    name.resize(cut);
  }
}

// How the reading of a catalogue went.
enum class CatalogueRead { read, absent, damaged };

// Reads the catalogue at `path` into a block that lives as long as the
// process (the translator keeps pointing into it), once its opening and
// the heads of its sections show a catalogue, and only as far as the
// translator reads: a large file that is none is refused unread, and the
// bytes after a catalogue's end are never read. A file that cannot be
// opened, or is no regular file, is absent; one that is no catalogue, or
// too large for the memory left or for the translator, is damaged, never
// the end of the run.
CatalogueRead read_whole_file(const std::string& path, unsigned char*& data, std::size_t& size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return CatalogueRead::absent;
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return CatalogueRead::absent;
  }
  std::size_t end = 0;
  if (!catalogue_frame_is_sound(fd, static_cast<std::size_t>(status.st_size), end) ||
      end > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    ::close(fd);
    return CatalogueRead::damaged;
  }
  size = end;
  data = static_cast<unsigned char*>(ac_try_alloc(size));
  if (data == nullptr) {
    ::close(fd);
    return CatalogueRead::damaged;
  }
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, data + done, size - done, static_cast<off_t>(done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  // A file that shrank while it was read is checked as it was read.
  size = done;
  return CatalogueRead::read;
}

// Warns that the catalogue at `path` is not used.
void warn_damaged(const std::string& path) {
  print_message(stderr, translate("Error", "Warning: the message catalogue \"%1\" is damaged, it is not used.\n",
                                  "%1 is a file name")
                            .arg(local_text(path.c_str())));
}

}  // namespace

void install_checked_catalogue(const std::string& directory, const std::string& base_name) {
  const std::string path = find_catalogue(directory, base_name);
  if (path.empty()) return;
  unsigned char* data = nullptr;
  std::size_t size = 0;
  const CatalogueRead read = read_whole_file(path, data, size);
  if (read == CatalogueRead::absent) return;
  if (read == CatalogueRead::damaged) {
    warn_damaged(path);
    return;
  }
  auto* translator = new QTranslator;
  if (!catalogue_is_sound(data, size) ||
      !translator->load(data, static_cast<int>(size))) {
    delete translator;
    ac_free(data);
    warn_damaged(path);
    return;
  }
  QCoreApplication::installTranslator(translator);
}

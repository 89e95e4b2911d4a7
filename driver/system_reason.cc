/*
 * Turns an errno value into a translated "Reason: ..." line for a file that could not be opened,
 * using the program's own wording for common cases and the system's strerror text for any other.
 */
#include "driver/system_reason.h"

#include <cerrno>
#include <cstring>

#include "driver/messages.h"

namespace {

// The reason itself, without the line around it.
QString reason_text(int error) {
  switch (error) {
    case ENOENT:
      return translate("Error", "it does not exist");
    case EACCES:
    case EPERM:
      return translate("Error", "permission denied");
    case EISDIR:
      return translate("Error", "it is a directory");
    case ENOTDIR:
      return translate("Error", "a part of its path is no directory");
    case ELOOP:
      return translate("Error", "too many symbolic links");
    case ENAMETOOLONG:
      return translate("Error", "its name is too long");
    case EINVAL:
      return translate("Error", "it is no regular file");
    // EAGAIN here is what open_source reports when every one of its lock attempts found the path
    // replaced, rather than the system's try-again meaning.
    case EAGAIN:
      return translate("Error", "another file took its name again and again");
    default:
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

}  // namespace

QString system_reason(int error) {
  return translate("Error", "Reason: %1.\n", "%1 is why a file could not be opened").arg(reason_text(error));
}

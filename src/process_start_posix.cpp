#include "process_start.h"

#include <cerrno>
#include <cstring>

StartResult start_detached(const std::string &utf8_path)
{
    (void)utf8_path;
    StartResult result;
    result.error_code = ENOSYS;
    result.message = std::strerror(ENOSYS);
    return result;
}

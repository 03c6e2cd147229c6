/*
 * Registers Write as an operation under that name and passes its text unchanged to the information
 * log.
 */
#include "platform/scene/LogWriter.h"

#include "platform/base/Log.h"

namespace dm {

void LogWriter::Describe(TypeBuilder<LogWriter>& t) { t.Operation("Write", &LogWriter::Write); }

void LogWriter::Write(const std::string& text) { Log::Info(text); }

}  // namespace dm

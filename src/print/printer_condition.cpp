#include "print/printer_condition.h"

#include <cerrno>

namespace velmora {
namespace {

bool IsBusy(int error) {
  return error == EAGAIN || error == EWOULDBLOCK || error == EBUSY || error == ETIMEDOUT;
}

// A full disk, a quota, or the file-size limit.
bool IsFull(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

}  // namespace

PrinterCondition ConditionOfOpenError(int error) {
  if (IsBusy(error)) return PrinterCondition::kTimeOut;
  if (IsFull(error)) return PrinterCondition::kOutOfPaper;
  if (error == EIO) return PrinterCondition::kFault;
  return PrinterCondition::kNotAvailable;
}

PrinterCondition ConditionOfWriteError(int error) {
  if (IsBusy(error)) return PrinterCondition::kTimeOut;
  if (IsFull(error)) return PrinterCondition::kOutOfPaper;
  return PrinterCondition::kFault;
}

}  // namespace velmora

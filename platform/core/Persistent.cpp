/*
 * Assign hands the copy to the source's AssignTo, whose default raises EConvertError naming both
 * classes. A null source raises before any call is made.
 */
#include "Persistent.h"

#include "Exceptions.h"

PUBLISH_CLASS(TPersistent, TObject)

void TPersistent::Assign(const TPersistent* source) {
  if (!source) throw EConvertError("Cannot assign a nil to a " + ClassName());
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + dest->ClassName());
}

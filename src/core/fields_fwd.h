// All that a header needs to declare a field table: `static void Describe(Fields<Item>& f);`. See core/fields.h.
#pragma once

namespace corvane {

template <class T>
class Fields;
class FieldTable;
class ReadContext;

}  // namespace corvane

#include "cli/xml_library.h"

#include <dlfcn.h>

#include <string>

#include "cli/record_builder.h"

namespace velmora {
namespace {

constexpr const char* kLibrary = "libxml2.so.2";

RecordRefusal NotLoaded(const std::string& what) {
  return RecordRefusal{0, "", "statement files need " + std::string(kLibrary) + ", " + what};
}

template <typename Pointer>
void Bind(void* handle, const char* name, Pointer& pointer) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) throw NotLoaded("which lacks " + std::string(name));
  pointer = reinterpret_cast<Pointer>(symbol);
}

XmlLibrary Load() {
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw NotLoaded("which cannot be loaded (is libxml2 installed?)");
  XmlLibrary xml{};
  Bind(handle, "xmlNewParserCtxt", xml.newParserCtxt);
  Bind(handle, "xmlFreeParserCtxt", xml.freeParserCtxt);
  Bind(handle, "xmlCtxtReadMemory", xml.ctxtReadMemory);
  Bind(handle, "xmlCtxtGetLastError", xml.ctxtGetLastError);
  Bind(handle, "xmlDocGetRootElement", xml.docGetRootElement);
  Bind(handle, "xmlFreeDoc", xml.freeDoc);
  Bind(handle, "xmlGetLineNo", xml.getLineNo);
  Bind(handle, "xmlNodeGetContent", xml.nodeGetContent);
  Bind(handle, "xmlGetNoNsProp", xml.getNoNsProp);
  Bind(handle, "xmlFree", xml.free);
  return xml;  // the library stays loaded for the rest of the run
}

}  // namespace

const XmlLibrary& LoadedXmlLibrary() {
  static const XmlLibrary kLibraryFunctions = Load();
  return kLibraryFunctions;
}

}  // namespace velmora

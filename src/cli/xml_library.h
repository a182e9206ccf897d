#pragma once
// libxml2, which reads statement files, loaded when the first one is read rather than
// at every start: the library and those it needs (ICU and the shared C++ runtime) would
// cost every run the loader's work and their memory, and only --earnings reads XML.

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

namespace velmora {

struct XmlLibrary {
  decltype(&xmlNewParserCtxt) newParserCtxt;
  decltype(&xmlFreeParserCtxt) freeParserCtxt;
  decltype(&xmlCtxtReadMemory) ctxtReadMemory;
  decltype(&xmlCtxtGetLastError) ctxtGetLastError;
  decltype(&xmlDocGetRootElement) docGetRootElement;
  decltype(&xmlFreeDoc) freeDoc;
  decltype(&xmlGetLineNo) getLineNo;
  decltype(&xmlNodeGetContent) nodeGetContent;
  decltype(&xmlGetNoNsProp) getNoNsProp;
  xmlFreeFunc* free;  // the library's own, for the strings it hands out
};

// The library, loaded on the first call; throws a RecordRefusal naming what is missing
// when it cannot be loaded.
const XmlLibrary& LoadedXmlLibrary();

}  // namespace velmora

"""Reads the resources of the Windows executable as Windows would: the icon
MAINICON that Explorer and the task bar show, the manifest (version 6 of the
common controls, per-monitor DPI awareness) and the version (QIRAZO 3.45),
and what kind of program it is (64-bit, a window program without console).

Usage: resources.py QIRAZO.EXE VERSION ICO
"""
import struct
import sys
import xml.etree.ElementTree as ET

import pefile

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def entries(pe, kind):
    for t in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if t.id == kind:
            return t.directory.entries
    return []


def data(pe, entry):
    """The bytes of a resource entry's first language."""
    lang = entry.directory.entries[0]
    return pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)


exe, version, ico = sys.argv[1:4]
pe = pefile.PE(exe)
check(pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"], "64-bit")
check(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
      "a window program (GUI subsystem), not a console one")

# MAINICON: an icon group named so, whose images are the committed icon's.
groups = {str(e.name): e for e in entries(pe, RT_GROUP_ICON) if e.name is not None}
check("MAINICON" in groups, f"an icon group MAINICON (found {sorted(groups)})")
if "MAINICON" in groups:
    group = data(pe, groups["MAINICON"])
    count = struct.unpack_from("<H", group, 4)[0]
    icons = {e.id: data(pe, e) for e in entries(pe, RT_ICON)}
    with open(ico, "rb") as f:
        committed = f.read()
    committed_count = struct.unpack_from("<H", committed, 4)[0]
    check(count == committed_count, f"MAINICON has {count} images, the icon file {committed_count}")
    for i in range(count):
        # GRPICONDIRENTRY: 14 bytes, the resource id in its last two.
        rid = struct.unpack_from("<H", group, 6 + 14 * i + 12)[0]
        # ICONDIRENTRY in the file: 16 bytes, size and offset in its last eight.
        size, offset = struct.unpack_from("<II", committed, 6 + 16 * i + 8)
        check(icons.get(rid) == committed[offset:offset + size],
              f"MAINICON image {i} is the committed icon's")

# The manifest: resource 1 of type 24, as the system looks it up.
manifests = {e.id: e for e in entries(pe, RT_MANIFEST)}
check(1 in manifests, "a manifest with id 1")
if 1 in manifests:
    root = ET.fromstring(data(pe, manifests[1]))
    ns = {"v1": "urn:schemas-microsoft-com:asm.v1",
          "s16": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
    controls = [a for a in root.iterfind(".//v1:dependentAssembly/v1:assemblyIdentity", ns)
                if a.get("name") == "Microsoft.Windows.Common-Controls"]
    check(len(controls) == 1 and controls[0].get("version") == "6.0.0.0",
          "the manifest asks for version 6 of the common controls")
    awareness = root.find(".//s16:dpiAwareness", ns)
    check(awareness is not None and awareness.text.startswith("PerMonitorV2"),
          "the manifest declares per-monitor DPI awareness")

# The version resource, as Explorer's properties show it.
check(hasattr(pe, "VS_FIXEDFILEINFO"), "a version resource")
if hasattr(pe, "VS_FIXEDFILEINFO"):
    fixed = pe.VS_FIXEDFILEINFO[0]
    major, minor = (int(x) for x in version.split("."))
    check((fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF) == (major, minor),
          f"the file version is {version}")
    strings = {}
    for info in getattr(pe, "FileInfo", [[]])[0]:
        for table in getattr(info, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    check(strings.get("ProductName") == "QIRAZO", f"ProductName QIRAZO (found {strings})")
    check(strings.get("ProductVersion") == version, f"ProductVersion {version}")

for what in failures:
    print("FAIL:", what)
if failures:
    sys.exit(1)
print("resources of", exe, "are as Windows needs them")

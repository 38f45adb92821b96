#!/usr/bin/python3
# Writes the crafted seeds of fuzz_roster into fuzz/corpus/roster/: the parts
# of Excel's files that LibreOffice never writes, so that the fuzzer starts
# from them (the files of tests/data/roster/ are its other seeds).
import pathlib
import zipfile

MAIN = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
RELS = 'xmlns="http://schemas.openxmlformats.org/package/2006/relationships"'
TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
OUT = pathlib.Path(__file__).parent / "corpus" / "roster"


def write(name, members):
    with zipfile.ZipFile(OUT / name, "w", zipfile.ZIP_DEFLATED) as archive:
        for member, text in members:
            archive.writestr(member, text)


def workbook(sheet, shared, styles, case=str):
    return [
        ("[Content_Types].xml", "<Types/>"),
        ("_rels/.rels", f'<Relationships {RELS}><Relationship Id="rId1" Type="{TYPE}officeDocument" '
                        'Target="xl/workbook.xml"/></Relationships>'),
        ("xl/workbook.xml", f'<workbook {MAIN} xmlns:r="{TYPE[:-1]}"><workbookPr date1904="1"/><sheets>'
                            '<sheet name="模板" state="hidden" r:id="rId1"/><sheet name="一班" r:id="rId1"/>'
                            '</sheets></workbook>'),
        ("xl/_rels/workbook.xml.rels", f'<Relationships {RELS}><Relationship Id="rId1" Type="{TYPE}worksheet" '
                                       f'Target="worksheets/sheet1.xml"/><Relationship Id="rId2" '
                                       f'Type="{TYPE}sharedStrings" Target="sharedStrings.xml"/><Relationship '
                                       f'Id="rId3" Type="{TYPE}styles" Target="styles.xml"/></Relationships>'),
        (case("xl/sharedStrings.xml"), f"<sst {MAIN}>{shared}</sst>"),
        ("xl/styles.xml", f"<styleSheet {MAIN}>{styles}</styleSheet>"),
        ("xl/worksheets/sheet1.xml", f"<worksheet {MAIN}><sheetData>{sheet}</sheetData></worksheet>"),
    ]


STYLES = ('<numFmts><numFmt numFmtId="164" formatCode="000"/><numFmt numFmtId="165" '
          'formatCode="[$-F800]dddd, mmmm dd, yyyy;@"/><numFmt numFmtId="166" formatCode="#,##0.0E+0,%"/>'
          '</numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/>'
          '<xf numFmtId="14"/><xf numFmtId="46"/></cellXfs>')
SHARED = ("<si><t>姓名</t></si><si><t>ABC_x000D_ DEF_x005F_x0041_</t></si>"
          "<si><r><t>张\u200b</t></r><r><t>三</t></r></si>")
SHEET = ('<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"/></row>'
         '<row r="2" hidden="1"><c r="A2" t="s"><v>1</v></c></row>'
         '<row r="3"><c r="A3" t="s"><v>2</v></c><c r="B3" s="1"><v>7</v></c><c r="C3" s="2"><v>40973.25</v></c>'
         '<c r="D3" s="3"><v>-1234.5</v></c><c r="E3" s="4"><v>60</v></c><c r="F3" s="5"><v>1.5</v></c>'
         '<c r="G3" t="e"><v>#N/A</v></c><c r="H3" t="str"><v>Err:502</v></c></row>')

OUT.mkdir(parents=True, exist_ok=True)
write("formats.xlsx", workbook(SHEET, SHARED, STYLES, str.upper))
write("binary.xlsb", [("[Content_Types].xml", "<Types/>"),
                      ("_rels/.rels", f'<Relationships {RELS}><Relationship Id="rId1" Type="{TYPE}officeDocument" '
                                      'Target="xl/workbook.bin"/></Relationships>'),
                      ("xl/workbook.bin", b"\x83\x01\x00")])

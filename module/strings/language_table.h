/* language_table.h - the host suite's languages, one row each, in the order
 * of its CurrentLanguage index. Everything that knows the languages reads
 * this table: the string lookup (the LANGID the override library receives),
 * the build (the resource script's list of language files: a file named here
 * but missing, or a lang_*.rc file named nowhere, stops it), the resource
 * tests and the reference check. Plain C; no <windows.h>.
 *
 * LANGUAGE_ROW(index, langId, codePage, file, descEntries, windowTexts, menu, name)
 *   langId       the Windows language identifier
 *   codePage     its ANSI code page, in which report lines are built
 *   file         its resource file in module/resources (string table and
 *                menu), or "" for a language that shows the English texts
 *   descEntries  how many of the module description entries 1..6 its
 *                string table holds
 *   windowTexts  1: its string table holds the window's texts 3951..3960,
 *                the Save As filter description among them
 *   menu         1: it has a menu of its own
 *
 * Adding a language's texts: fill in its row's file and flags, and write the
 * file (lang_en.rc shows what it holds). */
#ifndef TALVIDRA_LANGUAGE_TABLE_H
#define TALVIDRA_LANGUAGE_TABLE_H

#define LANGUAGE_TABLE(LANGUAGE_ROW) \
    LANGUAGE_ROW(0, 0x0409, 1252, "lang_en.rc", 6, 1, 1, "English (United States)") \
    LANGUAGE_ROW(1, 0x0401, 1256, "", 0, 0, 0, "Arabic (Saudi Arabia)") \
    LANGUAGE_ROW(2, 0x0804, 936, "lang_zh_cn.rc", 2, 0, 0, "Chinese, Simplified") \
    LANGUAGE_ROW(3, 0x0406, 1252, "", 0, 0, 0, "Danish") \
    LANGUAGE_ROW(4, 0x0413, 1252, "lang_nl.rc", 2, 1, 1, "Dutch") \
    LANGUAGE_ROW(5, 0x0429, 1256, "", 0, 0, 0, "Persian") \
    LANGUAGE_ROW(6, 0x040B, 1252, "", 0, 0, 0, "Finnish") \
    LANGUAGE_ROW(7, 0x040C, 1252, "lang_fr.rc", 2, 1, 1, "French") \
    LANGUAGE_ROW(8, 0x0407, 1252, "lang_de.rc", 2, 1, 1, "German") \
    LANGUAGE_ROW(9, 0x0408, 1253, "", 0, 0, 0, "Greek") \
    LANGUAGE_ROW(10, 0x040D, 1255, "", 0, 0, 0, "Hebrew") \
    LANGUAGE_ROW(11, 0x040E, 1250, "", 0, 0, 0, "Hungarian") \
    LANGUAGE_ROW(12, 0x040F, 1252, "", 0, 0, 0, "Icelandic") \
    LANGUAGE_ROW(13, 0x0421, 1252, "", 0, 0, 0, "Indonesian") \
    LANGUAGE_ROW(14, 0x0410, 1252, "lang_it.rc", 2, 1, 1, "Italian") \
    LANGUAGE_ROW(15, 0x0411, 932, "lang_ja.rc", 6, 0, 0, "Japanese") \
    LANGUAGE_ROW(16, 0x0412, 949, "", 0, 0, 0, "Korean") \
    LANGUAGE_ROW(17, 0x0414, 1252, "", 0, 0, 0, "Norwegian (Bokmal)") \
    LANGUAGE_ROW(18, 0x0416, 1252, "lang_pt_br.rc", 2, 1, 1, "Portuguese (Brazil)") \
    LANGUAGE_ROW(19, 0x0419, 1251, "", 0, 0, 0, "Russian") \
    LANGUAGE_ROW(20, 0x040A, 1252, "lang_es.rc", 2, 1, 1, "Spanish (traditional sort)") \
    LANGUAGE_ROW(21, 0x041D, 1252, "", 0, 0, 0, "Swedish") \
    LANGUAGE_ROW(22, 0x041E, 874, "", 0, 0, 0, "Thai") \
    LANGUAGE_ROW(23, 0x041F, 1254, "", 0, 0, 0, "Turkish") \
    LANGUAGE_ROW(24, 0x0404, 950, "lang_zh_tw.rc", 6, 0, 0, "Chinese, Traditional")

#endif

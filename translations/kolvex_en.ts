<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/app/Program.cpp" line="+23"/>
        <source>ユーザー名が取得できません</source>
        <translation>The user name cannot be determined.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>既に起動しているか確かめられないため、起動できません</source>
        <translation>Kolvex cannot start because it cannot check whether it is already running.</translation>
    </message>
    <message>
        <location filename="../src/platform/Failure.cpp" line="+11"/>
        <source>プロシージャの呼び出し、または引数が不正です。</source>
        <translation>Invalid procedure call or argument.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>オーバーフローしました。</source>
        <translation>Overflow.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>インデックスが有効範囲にありません。</source>
        <translation>Index out of range.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>型が一致しません。</source>
        <translation>Type mismatch.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが見つかりません。</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>デバイス I/O エラーです。</source>
        <translation>Device I/O error.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルにこれ以上データがありません。</source>
        <translation>No more data in the file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>書き込みできません。</source>
        <translation>Cannot write.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>パス名が無効です。</source>
        <translation>Invalid path name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>パスが見つかりません。</source>
        <translation>Path not found.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>内部エラーです。</source>
        <translation>Internal error.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/ui/main/HelpWindow.cpp" line="+70"/>
        <source>Kolvex ヘルプ</source>
        <translation>Kolvex Help</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ヘルプ ファイルが見つかりません。</source>
        <translation>The help files cannot be found.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>キーワード</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>キーワードを入力してください</source>
        <translation>Type a keyword</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>検索する語を入力してください</source>
        <translation>Type the words to search for</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>検索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>見つかりませんでした。</source>
        <translation>Nothing found.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n ページ見つかりました。</source>
        <translation>
            <numerusform>%n page found.</numerusform>
            <numerusform>%n pages found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../src/log/HistoryController.cpp" line="+15"/>
        <source>ログファイル(*.log);;全てのファイル(*)</source>
        <translation>Log files (*.log);;All files (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ログファイル(*.log)</source>
        <translation>Log files (*.log)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../src/log/HistoryController.h" line="+31"/>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>履歴の自動保存機能がオンになっている場合、初期化することはできません。</source>
        <translation>The results cannot be reset while the history is saved automatically by date.</translation>
    </message>
    <message>
        <location filename="../src/log/ResultLogCommands.cpp" line="+13"/>
        <source>処理結果をリセットしますか？</source>
        <translation>Reset the results?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/main/MainActions.cpp" line="+35"/>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>閉じる(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ﾂｰﾙ ﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>操作(&amp;S)</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WF：重複ファイル削除(&amp;W)</source>
        <translation>&amp;WF: Delete Duplicate Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FF：同一フォルダ⇔ファイル名削除(&amp;F)</source>
        <translation>&amp;FF: Delete Files Named Like a Folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EM：空フォルダ削除(&amp;M)</source>
        <translation>E&amp;M: Delete Empty Folders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EX：登録外拡張子ファイル削除(&amp;X)</source>
        <translation>E&amp;X: Delete Files with Unlisted Extensions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BL：ブラックリストファイル削除(&amp;B)</source>
        <translation>&amp;BL: Delete Blacklisted Files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SZ：指定サイズ削除(&amp;S)</source>
        <translation>&amp;SZ: Delete Files by Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TR：ファイル転送(&amp;T)</source>
        <translation>&amp;TR: Transfer Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PK：一括削除(&amp;P)</source>
        <translation>&amp;PK: Bulk Delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>実行中の処理を終了(&amp;E)</source>
        <translation>St&amp;op Running Operation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>処理待ちリストをクリア(&amp;C)</source>
        <translation>&amp;Clear Queue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EX1：登録外拡張子設定(&amp;X)...</source>
        <translation>EX1: Edit E&amp;xtension List...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BL1：ブラックリスト設定(&amp;B)...</source>
        <translation>BL1: Edit &amp;Blacklist...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>削除した項目のみ履歴に出力(&amp;D)</source>
        <translation>Log &amp;Deleted Items Only</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>日付ごとに履歴を自動保存(&amp;A)</source>
        <translation>Save History &amp;Automatically by Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>削除・転送したファイル名を確認する(&amp;C)</source>
        <translation>&amp;List Each Deleted or Transferred File</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ﾄﾋﾟｯｸの検索(&amp;S)...</source>
        <translation>&amp;Search Topics...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>最新バージョンを確認する(&amp;N)</source>
        <translation>Check for &amp;Updates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Kolvex...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>重複ファイル削除</source>
        <translation>Delete duplicate files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同一フォルダ⇔ファイル名削除</source>
        <translation>Delete files named like a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>空フォルダ削除</source>
        <translation>Delete empty folders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登録外拡張子削除</source>
        <translation>Delete files with unlisted extensions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ブラックリスト削除</source>
        <translation>Delete blacklisted files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>指定サイズファイル削除</source>
        <translation>Delete files by size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ファイル転送</source>
        <translation>Transfer files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一括削除</source>
        <translation>Bulk delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>登録外拡張子設定</source>
        <translation>Edit extension list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ブラックリスト設定</source>
        <translation>Edit blacklist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>最新版を確認</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>バージョン情報</source>
        <translation>About Kolvex</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ProgramVersion.cpp" line="+13"/>
        <source>本バージョンはver%1.%2です
最新バージョンを確認しますか？</source>
        <translation>This is version %1.%2.
Check for a newer version?</translation>
    </message>
</context>
<context>
    <name>Operations</name>
    <message>
        <location filename="../src/settings/OperationCode.cpp" line="+41"/>
        <source>重複ファイル削除</source>
        <translation>Delete duplicate files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同一フォルダ⇔ファイル名削除</source>
        <translation>Delete files named like a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>空フォルダ削除</source>
        <translation>Delete empty folders</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>登録外拡張子ファイル削除</source>
        <translation>Delete files with unlisted extensions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ブラックリストファイル削除</source>
        <translation>Delete blacklisted files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>指定サイズファイル削除</source>
        <translation>Delete files by size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイル転送</source>
        <translation>Transfer files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>一括削除</source>
        <translation>Bulk delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>共通フォルダ</source>
        <translation>Common folder</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../src/settings/SizeJudgement.cpp" line="+8"/>
        <source>以上</source>
        <translation>or larger</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>同一</source>
        <translation>exactly</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>以下</source>
        <translation>or smaller</translation>
    </message>
    <message>
        <location filename="../src/ui/options/CategoryNodes.cpp" line="+13"/>
        <location line="+139"/>
        <source>ファイル管理</source>
        <translation>File management</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>実行パスと時間</source>
        <translation>Folders and Times</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>全般</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>重複ファイル削除</source>
        <translation>Delete duplicate files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サイズが一致していて中身が同じファイルが複数見つかった場合、
更新日時の一番古いファイルを一つ残し、すべてを削除します。
削除対象として、ファイルのプロパティで「サイズ」と「ディスク上のサイズ」の二つが表示されますが、
「サイズ」の要領が一致しているものが対象になります。</source>
        <translation>When several files of the same size have the same content, the one modified longest ago is kept and all the others are deleted.
A file&apos;s properties show both its size and its size on disk: files are compared by their size.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同一フォルダ⇔ファイル名削除</source>
        <translation>Delete files named like a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ファイルとフォルダの名前が一致しているもの、（解凍前の圧縮ファイルや解凍後のフォルダ等）
が存在した場合、ファイルの方を削除します。</source>
        <translation>When a file and a folder have the same name (such as an archive and the folder it was extracted to), the file is deleted.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>空フォルダ削除</source>
        <translation>Delete empty folders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>フォルダ内にファイルもフォルダも存在しない空フォルダを削除します。</source>
        <translation>Deletes empty folders: folders that hold neither files nor folders.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>登録外拡張子ファイル削除</source>
        <translation>Delete files with unlisted extensions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登録外拡張子設定で登録した拡張子以外のファイルをすべて削除します。
この操作を実行すると拡張子を持たないファイルは必ず削除されます。</source>
        <translation>Deletes every file whose extension is not in the extension list.
Files without an extension are always deleted by this operation.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ブラックリストファイル削除</source>
        <translation>Delete blacklisted files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ブラックリスト設定で登録したキーワードを含むファイルをすべて削除します。
この機能を使うときは特に注意してください。
削除したくないファイルでも、登録したキーワードを含んでいれば削除の対象とみなされます。</source>
        <translation>Deletes every file whose name contains a keyword of the blacklist.
Take particular care when you use this operation.
A file that contains a listed keyword is deleted, even one you want to keep.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>共通フォルダ</source>
        <translation>Common folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重複ファイル削除、同一フォルダ⇔ファイル名削除、空フォルダ削除、
登録外拡張子ファイル削除、ブラックリストファイル削除の五つの機能をすべて実行させたい場合、
ここに登録することによって五つの機能を一括登録できます。
初期起動時間や実行間隔はすべて共通で登録されます。</source>
        <translation>To run all five of Delete duplicate files, Delete files named like a folder, Delete empty folders, Delete files with unlisted extensions and Delete blacklisted files on a folder, register it here: one registration stands for all five.
The start minute and the interval are the same for all five.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>指定サイズ削除</source>
        <translation>Delete files by size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定したフォルダ内にあるファイルをサイズ単位で削除することができます。
サイズはByte、KByte、MByte、GByte単位で指定でき、
削除の範囲を指定したサイズと同一、以上、以下の中から指定できます。</source>
        <translation>Deletes the files of a folder by their size.
The size is given in Byte, KByte, MByte or GByte, and the files deleted are those of exactly that size, or larger, or smaller.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ファイル転送</source>
        <translation>Transfer files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あるフォルダからあるフォルダへファイルを移動できます。
転送キーワード、転送拡張子を細かく指定でき、&quot;,&quot;で区切ることでOr条件、
キーワードを&quot;-&quot;でつなぐことでAnd条件、キーワードの先頭に&quot;!&quot;を付けることでNot条件となります。
And条件は3つ以上の単語は&quot;-&quot;でつないでも実行できません。
拡張子にはAnd条件は指定できません。</source>
        <translation>Moves files from one folder to another.
Transfer keywords and extensions can be given in detail: separated by &quot;,&quot; they form an Or condition, keywords joined by &quot;-&quot; an And condition, and a keyword that starts with &quot;!&quot; a Not condition.
An And condition cannot join three or more words with &quot;-&quot;.
Extensions cannot form an And condition.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>一括削除</source>
        <translation>Bulk delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>指定したフォルダ内にある、読み取り専用も含め
現在使用していないファイルを一括で削除します。
削除日付指定で入力した日数以前のファイルのみ削除することもできます。（ver1.1以降）</source>
        <translation>Deletes at once every file of a folder that is not in use, read-only files included.
With an age in days, only files at least that many days old are deleted (version 1.1 and later).</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>さまざまな方法で不必要なファイルを削除することができます。</source>
        <translation>Deletes files you no longer need, in several ways.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/options/PermanentDeletions.cpp" line="+73"/>
        <source>%1: %n件 (%2 MB)</source>
        <translation>
            <numerusform>%1: %n item (%2 MB)</numerusform>
            <numerusform>%1: %n items (%2 MB)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ゴミ箱に移動しない登録は、次の実行からファイルを完全に削除します。試行で確かめずに反映しますか?
（［いいえ］を選ぶと、反映せずに試行します。）</source>
        <translation>Registrations without Move to trash delete files permanently from their next run on. Apply them without a preview first?
(Choose No to preview them instead of applying.)</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>これらのフォルダから %n件 (%1 MB) が完全に削除されます。反映しますか?</source>
        <translation>
            <numerusform>%n item (%1 MB) will be deleted permanently from these folders. Apply?</numerusform>
            <numerusform>%n items (%1 MB) will be deleted permanently from these folders. Apply?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>このフォルダから %n件 (%1 MB) が完全に削除されます。反映しますか?</source>
        <translation>
            <numerusform>%n item (%1 MB) will be deleted permanently from this folder. Apply?</numerusform>
            <numerusform>%n items (%1 MB) will be deleted permanently from this folder. Apply?</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/options/RegistrationColumns.cpp" line="+13"/>
        <source>する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>入れる</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>入れない</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>実行フォルダ</source>
        <translation>Target folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>転送キーワード</source>
        <translation>Transfer keywords</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>拡張子</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>転送元フォルダ</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>転送先フォルダ</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>処理</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>初期起動時間</source>
        <translation>Start minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>実行間隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>サブフォルダ</source>
        <translation>Subfolders</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ゴミ箱</source>
        <translation>Trash</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>削除日付</source>
        <translation>Age in days</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>判定</source>
        <translation>Comparison</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../src/operations/ActedItem.cpp" line="+18"/>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ゴミ箱へ</source>
        <translation>To trash</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>転送</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 と同じ内容</source>
        <translation>Same content as %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>同じ名前のフォルダ %1</source>
        <translation>Folder of the same name: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>空のフォルダ</source>
        <translation>Empty folder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>登録外の拡張子 %1</source>
        <translation>Unlisted extension %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>キーワード %1</source>
        <translation>Keyword %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 バイト（%2%3%4）</source>
        <extracomment>%1 the file&apos;s size in bytes; %2 size, %3 unit, %4 comparison, as registered</extracomment>
        <translation>%1 bytes (%2 %3 %4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1日前の更新</source>
        <translation>Modified %1 days ago</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n日前の更新</source>
        <translation>
            <numerusform>Modified %n day ago</numerusform>
            <numerusform>Modified %n days ago</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>キーワード %1、拡張子 %2</source>
        <translation>Keyword %1, extension %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>前回の実行で残っていた項目</source>
        <translation>Left behind by an earlier run</translation>
    </message>
    <message>
        <location filename="../src/ui/options/PreviewItemsModel.cpp" line="+13"/>
        <source>処理名</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パス</source>
        <translation>Path</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>更新日時</source>
        <translation>Modified</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>理由</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>転送先</source>
        <translation>Destination</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <location filename="../src/schedule/QueueModel.cpp" line="+13"/>
        <source>処理待ち</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>実行中</source>
        <translation>Running</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>処理名</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>情報</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パス</source>
        <translation>Path</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1%2%3</source>
        <extracomment>%1 size, %2 unit, %3 comparison, as registered</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>キーワード：%1</source>
        <translation>Keywords: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>削除日付：%1</source>
        <translation>Age in days: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>フォルダ：%1</source>
        <translation>Folder: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <location filename="../src/log/ResultLogModel.cpp" line="+8"/>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>処理名</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>情報</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パス</source>
        <translation>Path</translation>
    </message>
    <message>
        <location filename="../src/operations/mBL.cpp" line="+16"/>
        <source>ブラックリストファイルがありません。</source>
        <translation>The blacklist file is missing.</translation>
    </message>
    <message>
        <location filename="../src/operations/mEX.cpp" line="+14"/>
        <source>拡張子リストファイルがありません。</source>
        <translation>The extension list file is missing.</translation>
    </message>
    <message>
        <location filename="../src/operations/mTR.cpp" line="+56"/>
        <source>%1は転送先に移動できないため、元の場所に戻しました。</source>
        <translation>%1 could not be moved to the destination and was put back where it was.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1は転送先に移動できないため、一時フォルダに残しました。</source>
        <translation>%1 could not be moved to the destination and was left in the staging folder.</translation>
    </message>
    <message>
        <location filename="../src/operations/RunReport.h" line="+15"/>
        <source>%1を削除しました。</source>
        <translation>Deleted %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1を転送しました。</source>
        <translation>Transferred %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1は判定の後に変更されたため、残しました。</source>
        <translation>Kept %1 because it changed after it was checked.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ファイルがありません。</source>
        <translation>No files.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>フォルダがありません。</source>
        <translation>No folders.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n件のファイルを削除しました。</source>
        <translation>
            <numerusform>Deleted %n file.</numerusform>
            <numerusform>Deleted %n files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n件のフォルダを削除しました。</source>
        <translation>
            <numerusform>Deleted %n folder.</numerusform>
            <numerusform>Deleted %n folders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n件のファイルを転送しました。</source>
        <translation>
            <numerusform>Transferred %n file.</numerusform>
            <numerusform>Transferred %n files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message numerus="yes">
        <location filename="../src/schedule/Dispatcher.cpp" line="+38"/>
        <source>%1処理を実行中です。（%2&#x3000;%n件&#x3000;%3）</source>
        <extracomment>%1 operation, %2 folder, %n items done, %3 time since the start</extracomment>
        <translation>
            <numerusform>Running: %1 (%2, %n item, %3)</numerusform>
            <numerusform>Running: %1 (%2, %n items, %3)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1処理を実行中です。</source>
        <translation>Running: %1</translation>
    </message>
    <message>
        <location filename="../src/schedule/Dispatcher.h" line="+54"/>
        <source>処理実行待ちです。</source>
        <translation>Waiting for operations.</translation>
    </message>
    <message>
        <location filename="../src/schedule/FreeSpace.cpp" line="+27"/>
        <source>空き容量：%1</source>
        <translation>Free space: %1</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message numerus="yes">
        <location filename="../src/schedule/RunNotices.cpp" line="+29"/>
        <source>ほか%n件の処理</source>
        <translation>
            <numerusform>and %n more run</numerusform>
            <numerusform>and %n more runs</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/main/TrayIcon.cpp" line="+10"/>
        <source>ショートカット</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Kolvex...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>閉じる(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
</TS>

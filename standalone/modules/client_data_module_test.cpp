#include "host/baselib/client_data_module.h"

#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "standalone/database/connection.h"

namespace {

// A module over a small table, with a rule of its own and a handler that can be told to fail.
class TdmSample final : public TnDMClientDataSet {
 public:
  TdmSample() : TnDMClientDataSet("nDMSample") {
    nClientDataSet.SetCommandText("select t_t.Empresa, t_t.Codigo, t_t.Nome, t_t.Dias, 0 as Calc from Amostra t_t");
    DefinirCampo("NOME").Titulo("Nome").Obrigatorio();
    DefinirCampo("DIAS").Padrao(30).AoAlterar([this](const TField& field) { changes.push_back(field.AsInteger()); });
    DefinirCampo("CALC").Calculado();
    DefinirCampo("EMPRESA").Consulta("Empresa", "EMPRESA", "Codigo");
  }
  std::string ChavePrimaria() const override { return "EMPRESA;CODIGO"; }
  void ValidarDado() override {
    TnDMClientDataSet::ValidarDado();
    if (Campo("DIAS").AsInteger() < 0) throw EnField(Campo("DIAS"), "Dias inválidos!");
  }
  void DoBeforeUpdateRecord(TUpdateRecord& record) override {
    TnDMClientDataSet::DoBeforeUpdateRecord(record);
    if (record.PegarValorDelta("NOME").AsString() == fail_on) throw Exception("Recusado: " + fail_on + ".");
    kinds.push_back(record.Kind());
  }

  std::string fail_on = "-";
  std::vector<int> changes;
  std::vector<TUpdateKind> kinds;
};
REGISTER_DATA_MODULE("TdmSample", TdmSample)

class ClientDataModule : public testing::Test {
 protected:
  ClientDataModule() {
    connection_.ExecuteScript(R"(
      create table Amostra (Empresa INTEGER, Codigo INTEGER, Nome VARCHAR(20), Dias INTEGER,
                            primary key (Empresa, Codigo));
      create table Empresa (Codigo INTEGER primary key, Nome VARCHAR(20));
      insert into Empresa values (1, 'Pinhão');
      insert into Amostra values (1, 1, 'Ana', 10), (1, 2, 'Bia', 20);)");
    module_->nClientDataSet.Open();
  }

  static std::string Stored() {
    std::string rows;
    TDataSet stored = ExecutarSQL("select * from Amostra order by Empresa, Codigo");
    for (auto& row : stored.Rows()) {
      rows += row["Codigo"].AsString() + ":" + row["Nome"].AsString() + ":" + row["Dias"].AsString() + " ";
    }
    return rows;
  }

  void AppendRow(int code, std::string_view name) {
    TnClientDataSet& rows = module_->nClientDataSet;
    rows.Append();
    rows.SetField("Empresa", 1);
    rows.SetField("Codigo", code);
    rows.SetField("Nome", name);
    rows.Post();
  }

  standalone::Connection connection_ = standalone::Connection::InMemory();
  TCreated<TdmSample> module_ = CriarDM<TdmSample>("TdmSample", "Teste");
};

TEST_F(ClientDataModule, IsNamedAfterItsInstanceAndWritesItsTableByItsKey) {
  EXPECT_EQ(module_->Name(), "nDMSampleTeste");
  EXPECT_EQ(module_->nClientDataSet.TableName(), "Amostra");
  TnClientDataSet& rows = module_->nClientDataSet;

  AppendRow(3, "Caio");
  EXPECT_EQ(rows["DIAS"].AsInteger(), 30) << "the default of a new record";
  ASSERT_TRUE(rows.Locate("Codigo", {1}));
  rows.Edit();
  rows.SetField("Codigo", 9);  // a changed key is found by its old value
  rows.SetField("Dias", 11);
  EXPECT_EQ(rows.OldValue("Dias").AsInteger(), 10);
  rows.Post();
  ASSERT_TRUE(rows.Locate("Codigo", {2}));
  rows.Delete();
  EXPECT_EQ(Stored(), "1:Ana:10 2:Bia:20 ") << "nothing is written before the apply";

  EXPECT_EQ(rows.ApplyUpdates(0), 0);
  EXPECT_EQ(Stored(), "3:Caio:30 9:Ana:11 ");
  EXPECT_EQ(module_->kinds,
            (std::vector<TUpdateKind>{TUpdateKind::ukInsert, TUpdateKind::ukModify, TUpdateKind::ukDelete}));
  EXPECT_FALSE(rows.HouveAlteracoes());
  EXPECT_EQ(module_->changes, (std::vector<int>{11})) << "setting a field runs its change handler";
}

TEST_F(ClientDataModule, RefusesARecordOnPostAndKeepsItInEdition) {
  TnClientDataSet& rows = module_->nClientDataSet;
  rows.Append();
  rows.SetField("Empresa", 1);
  rows.SetField("Codigo", 4);
  try {
    rows.Post();
    FAIL() << "posted without a name";
  } catch (const EnField& error) {
    EXPECT_EQ(error.FieldName(), "Nome");
    EXPECT_STREQ(error.what(), "O campo \"Nome\" deve ser preenchido.");
  }
  rows.SetField("Nome", "Davi");
  rows.SetField("Dias", -1);
  EXPECT_THROW(rows.Post(), EnField);
  EXPECT_EQ(rows.State(), TDataSetState::dsInsert);
  rows.SetField("Dias", 5);
  rows.Post();
  EXPECT_EQ(rows.State(), TDataSetState::dsBrowse);
}

TEST_F(ClientDataModule, AFailedRecordUndoesTheWholeApplyUnlessErrorsAreAllowed) {
  TnClientDataSet& rows = module_->nClientDataSet;
  AppendRow(3, "Caio");
  AppendRow(4, "Davi");
  module_->fail_on = "Davi";

  EXPECT_EQ(rows.ApplyUpdates(0), 1);
  EXPECT_EQ(rows.UltimoErroApply(), "Recusado: Davi.");
  EXPECT_EQ(Stored(), "1:Ana:10 2:Bia:20 ");
  EXPECT_EQ(rows.ChangeCount(), 2);

  EXPECT_EQ(rows.ApplyUpdates(-1), 1);
  EXPECT_EQ(Stored(), "1:Ana:10 2:Bia:20 3:Caio:30 ");
  EXPECT_EQ(rows.ChangeCount(), 1) << "the failed record stays pending";

  module_->fail_on = "-";
  EXPECT_EQ(rows.ApplyUpdates(0), 0);
  EXPECT_EQ(rows.UltimoErroApply(), "");
  EXPECT_EQ(Stored(), "1:Ana:10 2:Bia:20 3:Caio:30 4:Davi:30 ");
}

TEST_F(ClientDataModule, AnApplyInsideARolledBackLevelLeavesNothing) {
  {
    TTransaction simulation;
    AppendRow(3, "Caio");
    ASSERT_EQ(module_->nClientDataSet.ApplyUpdates(0), 0);
    EXPECT_EQ(Stored(), "1:Ana:10 2:Bia:20 3:Caio:30 ");
  }
  EXPECT_EQ(Stored(), "1:Ana:10 2:Bia:20 ");
}

TEST_F(ClientDataModule, CancelUpdatesRestoresTheRowsAsLoaded) {
  TnClientDataSet& rows = module_->nClientDataSet;
  AppendRow(3, "Caio");
  ASSERT_TRUE(rows.Locate("Codigo", {1}));
  rows.Edit();
  rows.SetField("Nome", "Alice");
  rows.Post();
  ASSERT_TRUE(rows.Locate("Codigo", {2}));
  rows.Delete();
  rows.CancelUpdates();
  std::string names;
  for (auto& row : rows.Rows().Rows()) names += row["Nome"].AsString() + " ";
  EXPECT_EQ(names, "Ana Bia ");
  EXPECT_FALSE(rows.HouveAlteracoes());
  EXPECT_EQ(rows.ApplyUpdates(0), 0);
  EXPECT_EQ(Stored(), "1:Ana:10 2:Bia:20 ");
}

TEST_F(ClientDataModule, LooksUpAFieldThroughItsDefinition) {
  module_->nClientDataSet.First();
  EXPECT_EQ(module_->EdFindValueDataSetLookup("Empresa", "Nome").AsString(), "Pinhão");
  module_->EdRequiredField("Dias", true);
  module_->EdEnabledField("Dias", false);
  EXPECT_TRUE(module_->CampoObrigatorio("DIAS"));
  EXPECT_FALSE(module_->CampoHabilitado("dias"));
  EXPECT_TRUE(module_->CampoHabilitado("Nome"));
}

}  // namespace
